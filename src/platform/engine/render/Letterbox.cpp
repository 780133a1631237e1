/*
 * Works out in whole pixels where the game shows: one method clamps the output's shape to the
 * allowed ratios, the other shrinks a rectangle, rounding down, and neither returns a side below 1
 * pixel.
 */
#include "platform/engine/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox Letterbox::For(int outputWidth, int outputHeight) {
  const int w = std::max(outputWidth, 1);
  const int h = std::max(outputHeight, 1);
  Letterbox box{0, 0, w, h};
  const float ratio = static_cast<float>(w) / static_cast<float>(h);
  if (ratio > kWidest) {
    // A 1920 x 1080 output has ratio 1.78, so the width becomes 1080 * 0.75 = 810 and x (1920 -
    // 810) / 2 = 555.
    box.width = std::max(1, static_cast<int>(std::lround(static_cast<float>(h) * kWidest)));
    box.x = (w - box.width) / 2;
  } else if (ratio < kTallest) {
    box.height = std::max(1, static_cast<int>(std::lround(static_cast<float>(w) / kTallest)));
    box.y = (h - box.height) / 2;
  }
  return box;
}

Letterbox Letterbox::FitWithin(int maxWidth, int maxHeight) const {
  const float scale = std::min({1.0f, static_cast<float>(maxWidth) / static_cast<float>(std::max(width, 1)),
                                static_cast<float>(maxHeight) / static_cast<float>(std::max(height, 1))});
  return {0, 0, std::max(1, static_cast<int>(static_cast<float>(width) * scale)),
          std::max(1, static_cast<int>(static_cast<float>(height) * scale))};
}

}  // namespace engine
