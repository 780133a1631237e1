#pragma once

#include "scenes/art/Canvas.h"
#include "scenes/art/MapTheme.h"

namespace inkroll::art {

// The ground strip of each map ("mapN/ground"): a lip of grass, snow, sand or icing over
// textured soil with small details, transparent above, repeating seamlessly in x.
class MapGround {
 public:
  static void Draw(Canvas& canvas, const MapTheme& theme);
  // The soil under the strip ("mapN/soil"): the strip's deepest colour, textured and with
  // stones, repeating seamlessly in x and in y, so it fills the view to its bottom edge.
  static void DrawSoil(Canvas& canvas, const MapTheme& theme);
};

}  // namespace inkroll::art
