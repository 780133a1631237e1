#pragma once

#include "platform/engine/core/Color.h"
#include "platform/engine/core/Vec2.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// How a laid-out text is painted into pixels. The fill is painted at full opacity; the
// text's own alpha (and any fading group's) is applied when the picture is drawn, so a
// fade costs nothing. Outline and shadow keep their own alpha.
struct TextPaint {
  TextAlignment alignment = TextAlignment::Center;  // of each line within the block
  Color color = Color::White();
  float outlineWidth = 0.0f;  // pixels; 0 for none
  Color outlineColor = Color::Black();
  Vec2 shadowOffset{};  // pixels, y up; (0, 0) for none
  Color shadowColor{0.0f, 0.0f, 0.0f, 0.5f};

  bool operator==(const TextPaint&) const = default;
};

}  // namespace engine
