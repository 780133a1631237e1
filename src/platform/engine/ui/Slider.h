#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A bar showing a value from 0 to 1 (progress, loading): the fill rectangle's anchors span
// the part of its parent the value covers, and the handle, if any, sits at the value's
// end. Display only: the pointer does not move it.
class Slider : public Component {
 public:
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  SliderDirection direction = SliderDirection::LeftToRight;

  float value() const { return value_; }
  // Clamped to 0..1 (a NaN reads as 0).
  void SetValue(float value);
  // Places the fill and the handle for the current value (after the references change).
  void Apply();

 protected:
  void OnEnable() override { Apply(); }

 private:
  float value_ = 0.0f;
};

}  // namespace engine
