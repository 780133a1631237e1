#pragma once

#include <array>
#include <string_view>

#include "scenes/art/ArtCatalog.h"

namespace inkroll::art {

// The icons of the interface as white glyphs with a dark rim, so they read on any button
// colour: "icon/<kind>" (96 pixels square). The round buttons of UiArt put them on a disc.
// The language icons are named after the languages themselves ("English", "Chinese",
// "Arabic"), the names the settings panel matches.
class IconArt {
 public:
  static constexpr std::array<std::string_view, 21> kIcons = {
      "settings", "store",     "daily",        "back",          "home",     "restart", "play",
      "sound_on", "sound_off", "vibration_on", "vibration_off", "language", "ad",      "close",
      "check",    "lock",      "magnet",       "plus",          "gift",     "trophy",  "pause"};

  // Draws one icon centred at `c`, `size` pixels across.
  static void Draw(Canvas& canvas, std::string_view icon, Vec2 c, float size);
  static void Register(ArtCatalog& catalog);
};

}  // namespace inkroll::art
