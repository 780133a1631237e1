#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace clockservice {

// Where the trusted clock takes its readings. Tests replace each one to play a device
// clock that jumps, a reboot, or a machine without a boot id.
struct ClockSources {
  // The device's wall clock (the one the player can change).
  std::function<std::chrono::system_clock::time_point()> wall;
  // Time since the machine booted, counting through sleep; never moves backwards within
  // one boot and cannot be set by the player.
  std::function<std::chrono::nanoseconds()> sinceBoot;
  // Identifies the current boot of the machine; empty when the system does not say.
  std::function<std::string()> bootId;

  // The machine's own clocks: system_clock, CLOCK_BOOTTIME and the kernel's boot id.
  static ClockSources System();
};

}  // namespace clockservice
