#pragma once

#include <string>
#include <vector>

#include "autoplay/AutoplayResult.h"
#include "autoplay/SessionOptions.h"

namespace inkroll::autoplay {

// Every frame of one level played by the protected bot that passes through obstacles (so
// every run reaches the flag; the obstacles are still spawned and drawn), each drawn in software at the
// session's screen size, timed on its own: the bot's input, the engine's frame and its drawing. The desktop's
// benchmark and the web build's play the same frames, so their figures stand side by side.
struct FrameTimes {
  AutoplayResult result;
  std::vector<float> us;  // each frame's processor time, in microseconds

  double MeanUs() const;
  double MedianUs() const;
  double WorstUs() const;
  // {"level":..,"seed":..,"outcome":..,"frames":..,"mean_frame_us":..,"median_frame_us":..,
  //  "worst_frame_us":..}
  std::string ToJson() const;
};

// Plays `session.level` so; where the platform has no processor clock for the thread (a
// browser), each frame's time is read on the steady clock, which on a thread of its own is
// the same while nothing else runs.
FrameTimes TimeRenderedLevel(const SessionOptions& session);

}  // namespace inkroll::autoplay
