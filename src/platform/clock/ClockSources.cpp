/*
 * Supplies the machine's own clock readings as the three callables of ClockSources.
 */
#include "platform/clock/ClockSources.h"

#include <time.h>

#include <fstream>

namespace clockservice {
namespace {

constexpr const char* kBootIdFile = "/proc/sys/kernel/random/boot_id";

std::chrono::nanoseconds SinceBoot() {
  timespec ts{};
#ifdef CLOCK_BOOTTIME
  if (clock_gettime(CLOCK_BOOTTIME, &ts) == 0) {
    return std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
  }
#endif
  // Reached when CLOCK_BOOTTIME is undefined or its call fails; on Linux this clock leaves out
  // time spent suspended.
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
}

std::string BootId() {
  std::ifstream in(kBootIdFile);
  std::string id;
  // If the file cannot be opened, id stays empty.
  std::getline(in, id);
  return id;
}

}  // namespace

ClockSources ClockSources::System() {
  return {[] { return std::chrono::system_clock::now(); }, SinceBoot, BootId};
}

}  // namespace clockservice
