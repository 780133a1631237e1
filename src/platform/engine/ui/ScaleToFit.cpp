/*
 * Each enable and update derives a scale from the parent's size, then enlarges the element's
 * rectangle by the inverse so that its scaled outline still matches the parent.
 */
#include "platform/engine/ui/ScaleToFit.h"

#include <algorithm>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {

float ScaleToFit::ScaleFor(Vec2 parentSize, Vec2 fit) {
  float scale = 1.0f;
  // A side of zero or less sets no limit.
  if (fit.x > 0.0f && parentSize.x > 0.0f) scale = std::min(scale, parentSize.x / fit.x);
  if (fit.y > 0.0f && parentSize.y > 0.0f) scale = std::min(scale, parentSize.y / fit.y);
  return scale;
}

void ScaleToFit::Apply() {
  Transform* parent = transform().parent();
  if (parent == nullptr) return;
  auto* parentRect = parent->gameObject().GetComponent<RectTransform>();
  if (parentRect == nullptr) return;
  const Vec2 outer = parentRect->size();
  const float scale = ScaleFor(outer, fitSize);
  // Parent 800 x 1920 with fit 1000 x 1600 gives scale 0.8 and growth 200 x 480; 1000 x 2400
  // scaled is 800 x 1920 again.
  const Vec2 grown{outer.x / scale - outer.x, outer.y / scale - outer.y};
  RectTransform& rect = RectTransform::Of(gameObject());
  if (rect.sizeDelta().x != grown.x || rect.sizeDelta().y != grown.y) rect.SetSizeDelta(grown);
  if (transform().localScale().x != scale) transform().SetLocalScale({scale, scale, 1.0f});
}

}  // namespace engine
