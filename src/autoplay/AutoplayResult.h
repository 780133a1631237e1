#pragma once

#include <cstdint>
#include <string>

namespace inkroll::autoplay {

enum class Outcome { Finished, Died, TimedOut };

// What one autoplayed level came to.
struct AutoplayResult {
  Outcome outcome = Outcome::TimedOut;
  int level = 1;
  std::uint32_t seed = 0;
  std::string scene;
  float simulatedSeconds = 0.0f;
  std::uint64_t frames = 0;
  float furthestDistance = 0.0f;
  float trackLength = 0.0f;
  int strokes = 0;
  double wallMilliseconds = 0.0;
  // With a picture asked for: whether it was written, and the simulated time it shows (the
  // last frame when the run ended before the time asked for).
  bool screenshotSaved = false;
  float screenshotSeconds = 0.0f;

  // One line of JSON: outcome, level, seed, simulated seconds, frames, furthest distance,
  // strokes drawn, wall-clock milliseconds (and the scene and track length).
  std::string ToJson() const;
};

const char* OutcomeName(Outcome outcome);

}  // namespace inkroll::autoplay
