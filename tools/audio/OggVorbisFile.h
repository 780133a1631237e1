#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace synth {

// Writes Ogg Vorbis files (the music: a tenth of the size of the same track as PCM, and
// SDL2_mixer plays them). Samples are floats in [-1, 1], interleaved when stereo. The
// stream's serial number is fixed, so the same samples always give the same bytes.
class OggVorbisFile {
 public:
  // Variable bit rate at this quality (-0.1 to 1): 100 to 120 kbit/s for our stereo tracks.
  // At 0.3 the coding noise at a track's two ends made its loop seam step further than the
  // track's own steps do (GeneratedAudioTest); 0.4 keeps the seam as smooth as in PCM.
  static constexpr float kQuality = 0.4f;

  static bool Write(const std::filesystem::path& path, const std::vector<float>& samples, int channels,
                    int sampleRate, std::string& error);
};

}  // namespace synth
