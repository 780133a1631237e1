#pragma once

#include <fstream>
#include <string>

// The process's peak resident memory, for benchmarks that give it per run: the kernel's
// mark is set back to what is resident now before the run (ResetPeakMemory), and read
// after it (PeakMegabytes; 0 where the system does not say).
inline void ResetPeakMemory() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

// A value of /proc/self/status in MB ("VmHWM:", "VmRSS:").
inline double StatusMegabytes(const std::string& name) {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == name) {
      double kb = 0.0;
      status >> kb;
      return kb / 1024.0;
    }
    status.ignore(1024, '\n');
  }
  return 0.0;
}

inline double PeakMegabytes() {
  return StatusMegabytes("VmHWM:");
}

// What is resident now.
inline double ResidentMegabytes() {
  return StatusMegabytes("VmRSS:");
}
