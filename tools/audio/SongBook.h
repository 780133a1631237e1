#pragma once

#include <vector>

#include "Song.h"

namespace synth {

// The game's music: the title track "Main" and one track for each pair of maps, "Map1" to
// "Map5". docs/audio.md describes each.
class SongBook {
 public:
  static std::vector<Song> All();
};

}  // namespace synth
