#pragma once

#include <cstddef>

#include "foundation/PrefKeys.h"

namespace engine {
class Engine;
}

namespace inkroll {

// Reads the skin in use ("BallSkin", "LineSkin") against the number of skins the scene
// offers. A saved number outside them (hand-edited, or from a newer build with more skins)
// plays skin 0 and logs one line; the save itself is left as it is. Once the store has saved
// its array of owned skins, the skin in use is the one the store shows in use.
class SavedSkin {
 public:
  static int Read(engine::Engine& engine, IntPref pref, std::size_t skinCount);
};

}  // namespace inkroll
