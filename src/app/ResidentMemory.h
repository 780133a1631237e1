#pragma once

namespace app {

// The process's resident memory in KiB, as the system counts it; 0 where it cannot be read.
long ResidentMemoryKib();
// The most it has been resident at once since it started, in KiB; 0 where it cannot be read.
long PeakResidentMemoryKib();

}  // namespace app
