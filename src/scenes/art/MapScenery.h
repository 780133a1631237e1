#pragma once

#include "scenes/art/Canvas.h"
#include "scenes/art/MapTheme.h"

namespace inkroll::art {

// The far scenery of each map ("mapN/back"): two layers of skyline with the map's own
// landmarks, transparent above, repeating seamlessly in x.
class MapScenery {
 public:
  static void Draw(Canvas& canvas, const MapTheme& theme);
};

}  // namespace inkroll::art
