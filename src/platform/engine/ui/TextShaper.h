#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/ui/FontLibrary.h"
#include "platform/engine/ui/TextLayout.h"

namespace engine {

// Turns a UTF-8 string into measured lines of runs. Each line ('\n' separates them) is its
// own bidi paragraph with its direction taken from its first strong character; FriBiDi
// resolves the levels and the visual order, every character gets the font of its script
// (neutral characters such as spaces and digits join their neighbours' font), and each
// run of one level and one font is measured through HarfBuzz in its own direction.
class TextShaper {
 public:
  explicit TextShaper(FontLibrary& fonts) : fonts_(fonts) {}

  // With maxWidth > 0 (pixels), lines longer than that wrap: after spaces, and between
  // CJK characters (not before closing punctuation); a single word wider than the limit
  // stays whole. A wrapped paragraph keeps its direction on every line.
  TextLayout Shape(std::string_view utf8, int pixelSize, int maxWidth = 0);

 private:
  // `rightToLeft` forces the paragraph direction; without it the first strong character
  // decides.
  ShapedLine ShapeLine(std::u32string_view line, int pixelSize,
                       std::optional<bool> rightToLeft = std::nullopt);
  void Wrap(std::u32string_view paragraph, int pixelSize, int maxWidth, std::vector<ShapedLine>& out);

  FontLibrary& fonts_;
};

}  // namespace engine
