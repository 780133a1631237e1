#pragma once

#include <array>
#include <vector>

#include "MixBuffer.h"

namespace synth {

// A small stereo room (parallel damped combs into series all-passes, as in Freeverb).
class Reverb {
 public:
  // `size` 0..1 sets the decay, `damping` 0..1 how fast the highs die.
  Reverb(float size, float damping);

  // Adds the room's answer to `send` into `out`, scaled by `wet`. For a looping buffer the
  // room runs over the loop twice and keeps the second pass, so the tail of the loop's end
  // rings on into its beginning exactly as it will when the file repeats.
  void Apply(const MixBuffer& send, MixBuffer& out, float wet);

 private:
  struct Comb {
    std::vector<float> line;
    std::size_t pos = 0;
    float store = 0.0f;
  };
  struct AllPass {
    std::vector<float> line;
    std::size_t pos = 0;
  };
  float Process(int channel, float in);

  std::array<std::array<Comb, 4>, 2> combs_;
  std::array<std::array<AllPass, 2>, 2> allPasses_;
  float feedback_;
  float damping_;
};

}  // namespace synth
