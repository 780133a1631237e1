/*
 * Turns a value into anchors for two rectangles. SetValue stores the value and calls Apply, which
 * reads the direction and both references afresh, so changing one of those fields moves nothing
 * until Apply runs again.
 */
#include "platform/engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ui/RectTransform.h"

namespace engine {

void Slider::SetValue(float value) {
  // NaN is tested first because std::clamp would pass it through.
  value_ = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
  Apply();
}

void Slider::Apply() {
  const float v = value_;
  Vec2 fillMin{0, 0};
  Vec2 fillMax{1, 1};
  Vec2 handle{0.5f, 0.5f};
  switch (direction) {
    case SliderDirection::LeftToRight:
      fillMax.x = v;
      handle = {v, 0};
      break;
    case SliderDirection::RightToLeft:
      // At 0.25 the fill spans 0.75..1 and the handle sits at 0.75.
      fillMin.x = 1.0f - v;
      handle = {1.0f - v, 0};
      break;
    case SliderDirection::BottomToTop:
      fillMax.y = v;
      handle = {0, v};
      break;
    case SliderDirection::TopToBottom:
      fillMin.y = 1.0f - v;
      handle = {0, 1.0f - v};
      break;
  }
  if (RectTransform* fill = fillRect.Get()) fill->SetAnchors(fillMin, fillMax);
  if (RectTransform* h = handleRect.Get()) {
    const bool horizontal =
        direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    // Equal anchors on the value's axis pin the handle to a point; 0..1 stretches it across the
    // other axis.
    if (horizontal) {
      h->SetAnchors({handle.x, 0}, {handle.x, 1});
    } else {
      h->SetAnchors({0, handle.y}, {1, handle.y});
    }
  }
}

}  // namespace engine
