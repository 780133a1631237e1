#pragma once

#include <string>
#include <vector>

namespace synth {

// The game's short sounds, mono at 44.1 kHz. docs/audio.md describes each.
struct Effect {
  std::string name;
  std::vector<float> samples;  // mastered, mono
};

class SoundEffects {
 public:
  static std::vector<Effect> All();
};

}  // namespace synth
