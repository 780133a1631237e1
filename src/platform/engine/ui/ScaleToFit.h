#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Vec2.h"

namespace engine {

// Keeps a box of `fitSize` canvas units, centred on the element, inside the parent's
// rectangle: when the parent is smaller (a narrow phone, a short window), the element is
// scaled down about its centre and its rectangle grown by as much, so that it still covers
// the parent exactly (a panel's shade stays full screen) while everything inside it shrinks
// to fit. On a parent large enough it is left at scale 1 and its own size.
// The element must fill its parent (anchors 0..1, centred pivot).
class ScaleToFit : public Component {
 public:
  Vec2 fitSize{};

  // The scale the parent's size calls for (at most 1).
  static float ScaleFor(Vec2 parentSize, Vec2 fitSize);
  // Applies the scale for the parent's current size.
  void Apply();

 protected:
  void OnEnable() override { Apply(); }
  void Update() override { Apply(); }
};

}  // namespace engine
