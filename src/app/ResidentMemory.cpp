#include "app/ResidentMemory.h"

#include <fstream>
#include <string>

namespace app {

namespace {

// A value in KiB of /proc/self/status ("VmRSS:", "VmHWM:").
long StatusKib(const std::string& name) {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == name) {
      long kib = 0;
      return status >> kib ? kib : 0;
    }
    status.ignore(4096, '\n');
  }
  return 0;
}

}  // namespace

long ResidentMemoryKib() {
  return StatusKib("VmRSS:");
}

long PeakResidentMemoryKib() {
  return StatusKib("VmHWM:");
}

}  // namespace app
