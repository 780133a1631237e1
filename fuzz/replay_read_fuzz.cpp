// A recording's text, arbitrary bytes: reading either refuses it or gives a recording whose
// numbers are within their ranges, so that playing it (a clock standing still at its time,
// the screen size, events in frame order) never overflows.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "autoplay/Replay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::string error;
  const auto replay = inkroll::autoplay::Replay::Parse(in, "fuzz.replay", error);
  if (!replay) return 0;
  if (replay->clock < 0 || replay->clock > inkroll::autoplay::Replay::kLatestClock) std::abort();
  // What the replay's still clock does with it; the sanitizer reports an overflow.
  const auto at = std::chrono::system_clock::time_point(std::chrono::seconds(replay->clock));
  if (at.time_since_epoch().count() < 0) std::abort();
  if (replay->width < 1 || replay->height < 1 || replay->width > 8192 || replay->height > 8192) std::abort();
  if (replay->level < 1) std::abort();
  for (std::size_t i = 1; i < replay->events.size(); ++i) {
    if (replay->events[i].frame < replay->events[i - 1].frame) std::abort();
  }
  return 0;
}
