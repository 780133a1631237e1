#pragma once

#include <vector>

#include "MixBuffer.h"

namespace synth {

// The last stage of every sound: removes any DC offset, brings the mix to a loudness,
// rounds off peaks above a knee (memoryless, so a loop stays a loop) and keeps the result
// below a ceiling, then interleaves it for the file.
class Master {
 public:
  struct Settings {
    float targetRms = 0.12f;  // about -18 dBFS; 0 or less: normalise the peak to the ceiling
    float ceiling = 0.891f;   // -1 dBFS
    float knee = 0.6f;
  };
  static std::vector<float> Finish(MixBuffer& mix, const Settings& settings, int channels);
};

}  // namespace synth
