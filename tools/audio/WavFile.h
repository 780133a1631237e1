#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace synth {

// Writes 16-bit PCM WAV files. Samples are floats in [-1, 1], interleaved when stereo.
class WavFile {
 public:
  static bool Write(const std::filesystem::path& path, const std::vector<float>& samples, int channels,
                    int sampleRate, std::string& error);
};

}  // namespace synth
