#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/TextPaint.h"
#include "platform/engine/ui/TextRasterizer.h"

namespace engine {

// A UTF-8 string drawn in its rectangle: Latin, Chinese and Arabic (joined, right to left,
// mixed lines in the right visual order), '\n' for line breaks. fontSize, outlineWidth
// and shadowOffset are in canvas units; colour's alpha fades the whole text, outline and
// shadow included. With wrap set, lines longer than the rectangle's width wrap between
// words (and between Chinese characters); otherwise text wider than the rectangle
// overflows it, placed by the alignment.
//
// With a translationKey, the text shown is the current language's translation of it (and
// follows language changes); the string given to SetText is shown when no table has the
// key. A translation that holds "{0}" shows the SetText string in its place: a value inside
// a translated sentence ("Fill to {0}" with "25%"), each language placing it where it reads
// right.
//
// The picture is cached: a text whose string, size, colours and on-screen scale stay the
// same costs one textured quad per frame and no shaping.
class Text : public Graphic {
 public:
  static constexpr float kDefaultFontSize = 48.0f;

  float fontSize = kDefaultFontSize;
  // Left and Right are the start and the end of a line as the layout reads: in a mirrored
  // (right-to-left) layout they swap sides (laidAlignment()).
  TextAlignment alignment = TextAlignment::Center;
  VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
  float outlineWidth = 0.0f;
  Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
  Vec2 shadowOffset{};  // y up; (0, 0) for none
  Color shadowColor{0.0f, 0.0f, 0.0f, 0.5f};
  bool wrap = false;
  std::string translationKey;

  void SetText(std::string text);
  // The string shown: the translation of translationKey when there is one (with SetText's
  // string for its "{0}"), else SetText's.
  const std::string& text() const;
  static constexpr std::string_view kValuePlaceholder = "{0}";
  // The side the text keeps to on screen: the alignment, turned around in a mirrored layout.
  TextAlignment laidAlignment() const;

  // The width the text needs on one line per '\n', in canvas units, at the current
  // screen's scale. 0 for an empty text.
  float preferredWidth() const;
  // The height of all its lines (wrapped at the rectangle's width when wrap is set).
  float preferredHeight() const;

  void Populate(UiMesh& mesh, UiSystem& ui, float pixelsPerUnit) override;

 private:
  struct Measured {
    std::string text;
    int pixelSize = 0;
    int wrapWidth = 0;
    float pixelsPerUnit = 0.0f;
    float size = 0.0f;
  };
  UiSystem* FindUi() const;
  UiSystem& ui() const;
  int PixelSize(float pixelsPerUnit) const;
  int WrapWidth(float pixelsPerUnit) const;  // pixels; 0 when not wrapping
  TextPaint PaintAt(float pixelsPerUnit) const;
  float Measure(Measured& cache, bool height, bool wrapped) const;

  mutable UiSystem* ui_ = nullptr;  // the engine's, found once (systems live as long as it)
  std::string source_;
  mutable std::string shown_;
  mutable std::string resolvedKey_;
  mutable std::uint64_t resolvedRevision_ = 0;
  mutable bool resolved_ = false;

  // the picture drawn last, and what it was drawn from
  TextBitmap bitmap_;
  std::string bitmapText_;
  int bitmapPixelSize_ = 0;
  int bitmapWrapWidth_ = 0;
  TextPaint bitmapPaint_;
  bool hasBitmap_ = false;

  mutable Measured width_;
  mutable Measured height_;
};

}  // namespace engine
