/*
 * Turns a string into one textured quad and reports how much room it needs. text() picks the
 * string to show, and both Measure() and Populate() start from it, turning canvas units into
 * pixels at the scale they are given. Each result is kept beside the inputs it was made from, so a
 * change of field, language or scale is noticed by comparison at the next call.
 */
#include "platform/engine/ui/Text.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/TextTranslator.h"
#include "platform/engine/ui/UiSystem.h"

namespace engine {

// Clearing resolved_ matters because shown_ may hold the old string, either in place of the
// placeholder or as the fallback. Measurements and the bitmap need no reset, as they compare the
// string itself.
void Text::SetText(std::string text) {
  if (text == source_) return;
  source_ = std::move(text);
  resolved_ = false;
}

// A failed search is not remembered, so a text asked before the UI system exists can still find it
// later.
UiSystem* Text::FindUi() const {
  if (ui_ == nullptr) ui_ = UiSystem::Find(engine());
  return ui_;
}

UiSystem& Text::ui() const {
  UiSystem* ui = FindUi();
  assert(ui != nullptr &&
         "Text: measuring or drawing needs the UI system; install it with engine::InstallUi");
  return *ui;
}

const std::string& Text::text() const {
  if (translationKey.empty()) return source_;
  // Without a UI system (game logic tested alone) there is no translator either.
  const UiSystem* ui = FindUi();
  const TextTranslator* translator = ui != nullptr ? ui->translator() : nullptr;
  if (translator == nullptr) return source_;
  if (!resolved_ || resolvedKey_ != translationKey || resolvedRevision_ != translator->revision()) {
    auto translated = translator->Translate(translationKey);
    if (translated) {
      shown_ = std::move(*translated);
      // Only the first placeholder is filled, and the inserted string is not searched again.
      const std::size_t at = shown_.find(kValuePlaceholder);
      if (at != std::string::npos) shown_.replace(at, kValuePlaceholder.size(), source_);
    } else {
      shown_ = source_;
    }
    resolvedKey_ = translationKey;
    resolvedRevision_ = translator->revision();
    resolved_ = true;
  }
  return shown_;
}

int Text::PixelSize(float pixelsPerUnit) const {
  // A fontSize of 48 at 1.5 pixels per unit asks for 72 pixels, before the clamp to the font
  // limits.
  const long px = std::lround(fontSize * pixelsPerUnit);
  return static_cast<int>(std::clamp<long>(px, FontLibrary::kMinPixelSize, FontLibrary::kMaxPixelSize));
}

TextAlignment Text::laidAlignment() const {
  if (alignment == TextAlignment::Center || !rectTransform().mirrored()) return alignment;
  return alignment == TextAlignment::Left ? TextAlignment::Right : TextAlignment::Left;
}

TextPaint Text::PaintAt(float pixelsPerUnit) const {
  TextPaint p;
  p.alignment = laidAlignment();
  p.color = color.WithAlpha(1.0f);  // alpha is applied when drawing, so fades never repaint
  p.outlineWidth = std::max(0.0f, outlineWidth) * pixelsPerUnit;
  p.outlineColor = outlineColor;
  p.shadowOffset = shadowOffset * pixelsPerUnit;
  p.shadowColor = shadowColor;
  return p;
}

int Text::WrapWidth(float pixelsPerUnit) const {
  if (!wrap) return 0;
  // At least 1, because 0 means no wrapping: a collapsed rectangle would otherwise lay its text
  // out on one long line.
  return std::max(1, static_cast<int>(std::lround(rectTransform().rect().size.x * pixelsPerUnit)));
}

float Text::Measure(Measured& cache, bool height, bool wrapped) const {
  const float ppu = Canvas::ScaleFor(engine().screen());
  const std::string& s = text();
  const int px = PixelSize(ppu);
  const int wrapWidth = wrapped ? WrapWidth(ppu) : 0;
  // A pixelSize of 0 marks a slot never filled. Width and height have separate slots because they
  // may be shaped with different wrap widths and would keep evicting each other.
  if (cache.pixelSize == 0 || cache.text != s || cache.pixelSize != px || cache.pixelsPerUnit != ppu ||
      cache.wrapWidth != wrapWidth) {
    const TextLayout layout = ui().shaper().Shape(s, px, wrapWidth);
    // Back to canvas units: a layout 150 pixels wide at 1.5 pixels per unit needs 100.
    cache = {s, px, wrapWidth, ppu, static_cast<float>(height ? layout.height : layout.width) / ppu};
  }
  return cache.size;
}

float Text::preferredWidth() const {
  return Measure(width_, false, false);
}

float Text::preferredHeight() const {
  return Measure(height_, true, wrap);
}

void Text::Populate(UiMesh& mesh, UiSystem& ui, float pixelsPerUnit) {
  const std::string& s = text();
  if (s.empty()) return;
  const int px = PixelSize(pixelsPerUnit);
  const int wrapWidth = WrapWidth(pixelsPerUnit);
  const TextPaint paint = PaintAt(pixelsPerUnit);
  if (!hasBitmap_ || px != bitmapPixelSize_ || wrapWidth != bitmapWrapWidth_ || paint != bitmapPaint_ ||
      s != bitmapText_) {
    bitmap_ = ui.textPictures().Get(s, px, wrapWidth, paint);
    bitmapText_ = s;
    bitmapPixelSize_ = px;
    bitmapWrapWidth_ = wrapWidth;
    bitmapPaint_ = paint;
    // Set even when no image came back, so an undrawable text is not requested again until an
    // input changes.
    hasBitmap_ = true;
  }
  if (!bitmap_.image) return;

  const RectTransform::Rect r = rectTransform().rect();
  const Vec2 block = bitmap_.blockSize / pixelsPerUnit;
  const Vec2 pad = bitmap_.padding / pixelsPerUnit;
  float left = r.center().x - block.x * 0.5f;
  if (paint.alignment == TextAlignment::Left) left = r.min.x;
  if (paint.alignment == TextAlignment::Right) left = r.max().x - block.x;
  float top = r.center().y + block.y * 0.5f;
  if (verticalAlignment == VerticalAlignment::Top) top = r.max().y;
  if (verticalAlignment == VerticalAlignment::Bottom) top = r.min.y + block.y;

  mesh.texture = bitmap_.image;
  const Vec2 size{static_cast<float>(bitmap_.image->width), static_cast<float>(bitmap_.image->height)};
  // The padding surrounds the block. At one pixel per unit, a 40 pixel block with padding 3 makes
  // a 46 pixel picture; with top at 50 it spans y 7 to 53.
  const Vec2 min{left - pad.x, top + pad.y - size.y / pixelsPerUnit};
  mesh.AddQuad(min, min + size / pixelsPerUnit, {0, 0}, {1, 1}, Color::White().WithAlpha(color.a));
}

}  // namespace engine
