#pragma once

#include <cstdint>
#include <filesystem>

#include "autoplay/AutoplayResult.h"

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
};

// Simulated seconds a bot gets for a track of this length before it counts as timed out.
float TimeLimit(float trackLength);

// Plays one level headless with the bot, from the start prompt to the finish (or death),
// at the engine's fixed frame time, and reports how it went.
AutoplayResult PlayLevel(const AutoplayOptions& options);

}  // namespace inkroll::autoplay
