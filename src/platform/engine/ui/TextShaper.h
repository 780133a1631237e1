#pragma once

#include <string_view>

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

  TextLayout Shape(std::string_view utf8, int pixelSize);

 private:
  ShapedLine ShapeLine(std::u32string_view line, int pixelSize);

  FontLibrary& fonts_;
};

}  // namespace engine
