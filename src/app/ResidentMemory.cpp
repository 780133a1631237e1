/*
 * Skips from line to line of the process status until the VmRSS key, then reads the number after
 * it.
 */
#include "app/ResidentMemory.h"

#include <fstream>
#include <string>

namespace app {

long ResidentMemoryKib() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      long kib = 0;
      return status >> kib ? kib : 0;
    }
    status.ignore(4096, '\n');
  }
  return 0;
}

}  // namespace app
