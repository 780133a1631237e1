#include "presentation/TextFontFitter.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace inkroll {
namespace {

// Font sizes are tried in steps of this many canvas units below the first estimate.
constexpr float kStep = 1.0f;

}  // namespace

void TextFontFitter::Update() {
  const engine::Text* text = gameObject().GetComponent<engine::Text>();
  if (text == nullptr) return;
  const engine::Vec2 room = engine::RectTransform::Of(gameObject()).rect().size;
  const float scale = engine::Canvas::ScaleFor(engine().screen());
  if (text->text() == fittedText_ && room.x == fittedRoom_.x && room.y == fittedRoom_.y &&
      scale == fittedScale_) {
    return;
  }
  Fit();
}

bool TextFontFitter::Fits(const engine::Text& text, engine::Vec2 room) const {
  const float outline = 2.0f * std::max(0.0f, text.outlineWidth);
  return text.preferredWidth() + outline <= room.x && (!fitHeight || text.preferredHeight() <= room.y);
}

void TextFontFitter::Fit() {
  engine::Text* text = gameObject().GetComponent<engine::Text>();
  if (text == nullptr) return;
  if (maxFontSize <= 0.0f) maxFontSize = text->fontSize;
  const engine::Vec2 room = engine::RectTransform::Of(gameObject()).rect().size;
  fittedText_ = text->text();
  fittedRoom_ = room;
  fittedScale_ = engine::Canvas::ScaleFor(engine().screen());

  const float low = std::min(minFontSize, maxFontSize);
  text->fontSize = maxFontSize;
  if (Fits(*text, room)) return;
  // Text grows about linearly with its font size: start from the proportional guess and
  // step down from there, since glyph sizes round to whole pixels.
  const float outline = 2.0f * std::max(0.0f, text->outlineWidth);
  const float wide = text->preferredWidth() + outline;
  const float tall = fitHeight ? text->preferredHeight() : 0.0f;
  float ratio = 1.0f;
  if (wide > room.x && wide > 0.0f) ratio = std::min(ratio, std::max(0.0f, room.x) / wide);
  if (tall > room.y && tall > 0.0f) ratio = std::min(ratio, std::max(0.0f, room.y) / tall);
  float size = std::clamp(std::floor(maxFontSize * ratio), low, maxFontSize);
  text->fontSize = size;
  while (size > low && !Fits(*text, room)) {
    size = std::max(low, size - kStep);
    text->fontSize = size;
  }
}

}  // namespace inkroll
