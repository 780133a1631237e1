#pragma once

#include "scenes/art/Canvas.h"

namespace inkroll::art {

// The inside of each ball skin, drawn in a disc of radius `r` around `c`; the caller
// clips to the disc and adds the rim and the lighting.
class BallPatterns {
 public:
  static void Classic(Canvas& canvas, Vec2 c, float r);
  static void Smile(Canvas& canvas, Vec2 c, float r);
  static void Football(Canvas& canvas, Vec2 c, float r);
  static void Basketball(Canvas& canvas, Vec2 c, float r);
  static void Tennis(Canvas& canvas, Vec2 c, float r);
  static void Beach(Canvas& canvas, Vec2 c, float r);
  static void Eight(Canvas& canvas, Vec2 c, float r);
  static void Watermelon(Canvas& canvas, Vec2 c, float r);
  static void Orange(Canvas& canvas, Vec2 c, float r);
  static void Kiwi(Canvas& canvas, Vec2 c, float r);
  static void Earth(Canvas& canvas, Vec2 c, float r);
  static void Mars(Canvas& canvas, Vec2 c, float r);
  static void Moon(Canvas& canvas, Vec2 c, float r);
  static void Sun(Canvas& canvas, Vec2 c, float r);
  static void Panda(Canvas& canvas, Vec2 c, float r);
  static void Frog(Canvas& canvas, Vec2 c, float r);
  static void Donut(Canvas& canvas, Vec2 c, float r);
  static void Cookie(Canvas& canvas, Vec2 c, float r);
  static void Ladybug(Canvas& canvas, Vec2 c, float r);
  static void Eyeball(Canvas& canvas, Vec2 c, float r);
  static void Galaxy(Canvas& canvas, Vec2 c, float r);
  static void Disco(Canvas& canvas, Vec2 c, float r);
  static void Lava(Canvas& canvas, Vec2 c, float r);
  static void Mint(Canvas& canvas, Vec2 c, float r);
  static void Rainbow(Canvas& canvas, Vec2 c, float r);

  // Round craters of a planet or moon, scattered by `seed`.
  static void Craters(Canvas& canvas, Vec2 c, float r, Color base, unsigned seed, int count);
};

}  // namespace inkroll::art
