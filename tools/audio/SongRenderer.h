#pragma once

#include <cstdint>
#include <vector>

#include "Song.h"

namespace synth {

// Plays a Song into a seamless loop: mastered, interleaved stereo at 44.1 kHz.
class SongRenderer {
 public:
  static std::vector<float> Render(const Song& song, std::uint64_t seed);
  static double LengthSeconds(const Song& song) { return song.bars * 16 * StepSeconds(song); }
  static double StepSeconds(const Song& song) { return 15.0 / static_cast<double>(song.bpm); }
};

}  // namespace synth
