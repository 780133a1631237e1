#pragma once

#include "scenes/art/ArtCatalog.h"

namespace inkroll::art {

// Things the ball meets and the rewards the screens show:
//   "pickup/gift"                   the gift box (1 unit across)
//   "companion/wait", "companion/fly"  the companion before and after it joins the ball;
//                                   the flying look faces +x, the way it is turned
//   "finish/pole", "finish/cloth", "finish/flag"  the finish: the pole (pivot at its foot),
//                                   the chequered cloth (pivot at its left edge, where it
//                                   hangs on the pole) and both together
//   "coin/gold", "coin/pile", "coin/bag"
//   "ui/heart_full", "ui/heart_empty", "ui/star_lit", "ui/star_unlit"
class PickupArt {
 public:
  static constexpr float kPixelsPerUnit = 128.0f;
  static void Register(ArtCatalog& catalog);
  // The gold coin, radius `r` around `m`; the counter badge of the interface uses it too.
  static void Coin(Canvas& canvas, Vec2 m, float r);
};

}  // namespace inkroll::art
