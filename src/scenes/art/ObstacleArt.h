#pragma once

#include "scenes/art/ArtCatalog.h"

namespace inkroll::art {

// Obstacles, all with the pivot at their centre, 1 unit across at 128 pixels per unit:
//   "mapN/spikeball"  an angry spiked ball in the map's colour
//   "mapN/spikeblock" a spiked block of the map's material
//   "mapN/creature"   the map's own hazard (bee, bat, thorn bush, cactus, ice crystal,
//                     chestnut burr, ghost, candy urchin, thundercloud, space mine)
//   "mapN/groundspikes" a row of spikes to stand on the ground (pivot bottom centre)
// and the rotating ones, 1.5 units across: "obstacle/saw" and "obstacle/windmill".
// "ui/tip" is the warning marker at the screen's right edge (it points right).
class ObstacleArt {
 public:
  static constexpr float kPixelsPerUnit = 128.0f;
  static void Register(ArtCatalog& catalog);
};

}  // namespace inkroll::art
