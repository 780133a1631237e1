/*
 * Reduces UI elements to upright pixel rectangles built from their corners, then compares those
 * rectangles to tell whether two collide or one stays within another.
 */
#pragma once

#include <algorithm>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace scenes_test {

struct ScreenSize {
  int width;
  int height;
};

// A UI element's rectangle in screen pixels, y up.
struct Box {
  float left, bottom, right, top;
};

inline Box ScreenBox(engine::GameObject& obj) {
  const auto corners = engine::RectTransform::Of(obj).ScreenCorners();
  Box b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  // Taking the extremes keeps left <= right and bottom <= top even when the element is turned or
  // mirrored.
  for (const auto& c : corners) {
    b.left = std::min(b.left, c.x);
    b.right = std::max(b.right, c.x);
    b.bottom = std::min(b.bottom, c.y);
    b.top = std::max(b.top, c.y);
  }
  return b;
}

// Strict comparisons: boxes that merely share an edge, one ending at x = 100 where the next
// starts, do not overlap.
inline bool Overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

// Within `outer`, allowing half a pixel of rounding.
inline bool Inside(const Box& inner, const Box& outer) {
  constexpr float kSlack = 0.5f;
  return inner.left >= outer.left - kSlack && inner.right <= outer.right + kSlack &&
         inner.bottom >= outer.bottom - kSlack && inner.top <= outer.top + kSlack;
}

}  // namespace scenes_test
