#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "platform/adsdk/AdNetworkSettings.h"

#include "autoplay/AutoplayResult.h"
#include "autoplay/Replay.h"

namespace engine {
class Engine;
}

namespace inkroll::autoplay {

struct AutoplayOptions {
  int level = 1;
  std::uint32_t seed = 1;
  std::filesystem::path assets;   // the game's assets folder
  std::filesystem::path saveDir;  // empty: a temporary folder removed afterwards
  // Simulated seconds before giving up; 0 picks a limit from the track's length.
  float maxSeconds = 0.0f;
  // Keeps the ball protected for the whole run (benchmarks that must reach the end).
  // Obstacles then cannot kill the ball, but they can still block it.
  bool protectBall = false;
  // Plays protected (as protectBall) and then searches the placed field for any road at all
  // (FindRoad): the result says whether one exists.
  bool survey = false;
  // Draws the run headless (software rendering) at this size. With `screenshot` set, the
  // frame at `screenshotAtSeconds` of simulated time is written there as a PNG, and the run
  // stops there (outcome Stopped) unless `render` asks for the whole run to be drawn; only
  // that frame is drawn then. A run that ends sooner (a death, the finish) is pictured at
  // its last frame, and one line says so.
  bool render = false;
  int width = 1080;
  int height = 1920;
  std::filesystem::path screenshot;
  float screenshotAtSeconds = 6.0f;
  // Set: the run is recorded into it (the level, seed, size, save, events and states).
  Replay* record = nullptr;
  // Set: this recording is played instead of the bot, from its own level, seed, size and
  // save (in a fresh save folder unless saveDir is given); the run stops at the first frame
  // whose state differs from the recorded one, which `replayMismatch` names.
  const Replay* replay = nullptr;
  // Set: runs after every frame (with `render`, to show the drawn frame in a window and pace
  // it); when it returns false (the window closed) the run ends.
  std::function<bool(engine::Engine&)> afterFrame;
  // Takes every rewarded ad offered and watches it to the end: a death whose level-failed
  // panel offers the revive ad is then not the end of the run.
  bool watchAds = false;
  adsdk::AdNetworkSettings ads;  // how the simulated ad networks answer
};

// Simulated seconds a bot gets for a track of this length before it counts as timed out.
float TimeLimit(float trackLength);

// Plays one level headless with the bot, from the start prompt to the finish (or death),
// at the engine's fixed frame time, and reports how it went.
AutoplayResult PlayLevel(const AutoplayOptions& options);

}  // namespace inkroll::autoplay
