#pragma once

#include <array>
#include <string>
#include <string_view>

#include "scenes/art/ArtCatalog.h"

namespace inkroll::art {

// The 18 line skins, in store order. Each has two sprites:
//   "line/<kind>"       the stroke texture: 64 pixels along the line by 32 across, the
//                       line's length running along x; it repeats seamlessly every 64
//                       pixels so a trail renderer can tile it along any stroke length.
//                       At 160 pixels per unit it is 0.2 units wide, the middle of the
//                       line widths the drawer uses (the renderer stretches it across).
//   "line/<kind>/icon"  a store preview: a curly stroke drawn with the texture.
class LineArt {
 public:
  static constexpr int kSkinCount = 18;
  static constexpr int kTileLength = 64;
  static constexpr int kTileWidth = 32;
  static constexpr float kPixelsPerUnit = 160.0f;

  static const std::array<std::string_view, kSkinCount>& SkinNames();
  static std::string SkinName(int index);  // "line/<kind>", index 0 to 17
  static std::string IconName(int index);  // "line/<kind>/icon"
  static void Register(ArtCatalog& catalog);
};

}  // namespace inkroll::art
