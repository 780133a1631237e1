#pragma once

#include <filesystem>
#include <utility>

#include "autoplay/AutoplayResult.h"
#include "autoplay/SessionOptions.h"

namespace inkroll::autoplay {

// One level played with the bot: the session's settings and what only a single run has.
struct AutoplayOptions : SessionOptions {
  AutoplayOptions() = default;
  explicit AutoplayOptions(SessionOptions session) : SessionOptions(std::move(session)) {}

  // Simulated seconds before giving up; 0 picks a limit from the track's length.
  float maxSeconds = 0.0f;
  // Keeps the ball protected for the whole run (benchmarks that must reach the end).
  // Obstacles then cannot kill the ball, but they can still block it.
  bool protectBall = false;
  // Plays protected (as protectBall) and then searches the placed field for any road at all
  // (FindRoad): the result says whether one exists.
  bool survey = false;
  // With `screenshot` set, the frame at `screenshotAtSeconds` of simulated time is written
  // there as a PNG (drawn headless, software rendering), and the run stops there (outcome
  // Stopped) unless `render` asks for the whole run to be drawn; only that frame is drawn
  // then. A run that ends sooner (a death, the finish) is pictured at its last frame, and
  // one line says so.
  std::filesystem::path screenshot;
  float screenshotAtSeconds = 6.0f;
  // Plays with HumanPlayer (a person's reactions, finger speed and hand) instead of the bot.
  bool humanPlayer = false;
};

// Simulated seconds a bot gets for a track of this length before it counts as timed out.
float TimeLimit(float trackLength);

// Plays one level headless with the bot, from the start prompt to the finish (or death),
// at the engine's fixed frame time, and reports how it went.
AutoplayResult PlayLevel(const AutoplayOptions& options);

}  // namespace inkroll::autoplay
