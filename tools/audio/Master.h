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
    float targetRms;  // loudness as RMS (0.1 is -20 dBFS); 0 or less: normalise the peak instead
    float ceiling;    // no sample above this (0.708 is -3 dBFS)
    float knee;       // peaks above this level are rounded off
  };
  static std::vector<float> Finish(MixBuffer& mix, const Settings& settings, int channels);
};

}  // namespace synth
