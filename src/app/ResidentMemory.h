#pragma once

namespace app {

// The process's resident memory in KiB, as the system counts it; 0 where it cannot be read.
long ResidentMemoryKib();

}  // namespace app
