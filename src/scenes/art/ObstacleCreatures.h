#pragma once

#include "scenes/art/Canvas.h"

namespace inkroll::art {

// The hazard that belongs to one map ("mapN/creature"), drawn centred on a 128-pixel
// square: bee, bat, thorn bush, cactus ball, ice crystal, chestnut burr, ghost, candy
// urchin, thundercloud and space mine for maps 1 to 10.
class ObstacleCreatures {
 public:
  static void Draw(Canvas& canvas, int map);

 private:
  static void Bee(Canvas& c);
  static void Bat(Canvas& c);
  static void ThornBush(Canvas& c);
  static void Cactus(Canvas& c);
  static void IceCrystal(Canvas& c);
  static void Burr(Canvas& c);
  static void Ghost(Canvas& c);
  static void CandyUrchin(Canvas& c);
  static void ThunderCloud(Canvas& c);
  static void SpaceMine(Canvas& c);
};

}  // namespace inkroll::art
