#pragma once

#include <string>
#include <vector>

#include "platform/engine/ui/FontLibrary.h"

namespace engine {

// One piece of a line in one font and one direction, shaped as a whole by HarfBuzz.
// Runs are stored in visual order, left to right; `text` is the run's characters in
// logical order (HarfBuzz reverses a right-to-left run itself).
struct ShapedRun {
  FontScript script = FontScript::Latin;
  bool rightToLeft = false;
  std::string text;  // UTF-8
  int x = 0;         // pixels from the line's left edge
  int width = 0;     // pixels
};

struct ShapedLine {
  std::vector<ShapedRun> runs;
  int width = 0;             // pixels
  int ascent = 0;            // pixels above the baseline (the tallest font of the line)
  int descent = 0;           // pixels below the baseline
  int top = 0;               // pixels from the block's top edge
  bool rightToLeft = false;  // the line's paragraph direction
};

// A measured block of text at one pixel size: lines top to bottom.
struct TextLayout {
  int pixelSize = 0;
  int width = 0;   // the widest line
  int height = 0;  // all lines stacked
  std::vector<ShapedLine> lines;
  bool empty() const { return width <= 0 || height <= 0; }
};

}  // namespace engine
