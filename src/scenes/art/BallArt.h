#pragma once

#include <array>
#include <string>
#include <string_view>

#include "scenes/art/ArtCatalog.h"

namespace inkroll::art {

// The 25 ball skins, in store order: "ball/<kind>". The ball is drawn 124 pixels across
// on a 128-pixel square at 200 pixels per unit, so the round body is 0.62 units across
// (radius 0.31) with its centre on the pivot.
class BallArt {
 public:
  static constexpr int kSkinCount = 25;
  static constexpr int kTextureSize = 128;
  static constexpr float kPixelsPerUnit = 200.0f;
  static constexpr float kBodyRadius = 58.0f;  // pixels, without the outline

  static const std::array<std::string_view, kSkinCount>& SkinNames();
  // "ball/<kind>" of the skin with this store index (0 to 24).
  static std::string SkinName(int index);
  static void Register(ArtCatalog& catalog);
};

}  // namespace inkroll::art
