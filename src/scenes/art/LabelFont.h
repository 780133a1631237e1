#pragma once

#include <string_view>

#include "platform/engine/render/Sprite.h"

namespace inkroll::art {

// A 5 × 7 pixel capital font for the labels of the contact sheet, so that the art library
// needs no font files. Letters are shown as capitals; unknown characters as a box.
class LabelFont {
 public:
  static constexpr int kGlyphWidth = 5;
  static constexpr int kGlyphHeight = 7;
  static constexpr int kAdvance = 6;

  // Writes `text` with its top-left corner at (x, y), each font pixel `scale` image pixels.
  static void Draw(engine::Image& image, int x, int y, std::string_view text, int scale, std::uint32_t rgb);
  static int Width(std::string_view text, int scale) {
    return static_cast<int>(text.size()) * kAdvance * scale;
  }
};

}  // namespace inkroll::art
