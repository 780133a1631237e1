#pragma once

#include <string>

#include "scenes/art/ArtCatalog.h"

namespace inkroll::art {

// The ten map themes. Per map n (1 to 10):
//   "mapN/sky"     vertical sky gradient, 20 units high, meant to be stretched sideways
//   "mapN/back"    far scenery, 15.4 × 7.7 units, pivot bottom left, tiles seamlessly in x
//                  (1540 × 770 pixels)
//   "mapN/ground"  the ground strip, 15.4 × 3.2 units, pivot bottom left, tiles in x
//                  (1540 × 320 pixels)
//   "mapN/soil"    the soil under the strip, 15.4 × 7.7 units, pivot top left, tiles in x
//                  and y (770 × 385 pixels)
//   "mapN/sun" or "mapN/moon"  the sky body the ambience moves (SkyBodyName)
// plus shared decor: "decor/cloud0..2", "decor/storm_cloud", "decor/stars" (tiles in both
// axes), "decor/planet".
class MapArt {
 public:
  static constexpr int kMapCount = 10;
  static constexpr float kTileWorldWidth = 15.4f;  // one leap of the looping background
  // The scenery and the ground are drawn in units of 1/50 world unit (the sizes below)
  // and rendered at kDetail pixels per drawing unit, 100 pixels per world unit: sharp on
  // the default window, and at most twice enlarged on a 1920-pixel-high phone.
  static constexpr float kPixelsPerUnit = 50.0f;  // drawing units per world unit
  static constexpr float kDetail = 2.0f;
  static constexpr int kTilePixels = 770;  // kTileWorldWidth × kPixelsPerUnit, drawing units
  static constexpr int kBackHeight = 385;
  static constexpr int kGroundHeight = 160;
  static constexpr int kSoilHeight = 385;  // half a tile's width: 7.7 world units

  static std::string ThemeName(int map);
  static std::string SkyBodyName(int map);
  static void Register(ArtCatalog& catalog);
};

}  // namespace inkroll::art
