#pragma once

#include <memory>

#include "platform/engine/render/Sprite.h"
#include "platform/engine/ui/FontLibrary.h"
#include "platform/engine/ui/TextLayout.h"
#include "platform/engine/ui/TextPaint.h"

namespace engine {

// A painted text: the picture, and where the text block's top-left corner sits in it (the
// outline and the shadow spill over the block by `padding` pixels).
struct TextBitmap {
  std::shared_ptr<const Image> image;
  Vec2 blockSize{};  // pixels, the layout's width and height
  Vec2 padding{};    // pixels between the picture's top-left and the block's
};

// Paints a TextLayout in software: each run rendered by SDL_ttf (HarfBuzz shapes it in
// its direction) into one coverage mask, then shadow, outline and fill composed over it.
class TextRasterizer {
 public:
  explicit TextRasterizer(FontLibrary& fonts) : fonts_(fonts) {}

  // An empty layout paints an empty bitmap (no image).
  TextBitmap Paint(const TextLayout& layout, const TextPaint& paint);

 private:
  FontLibrary& fonts_;
};

}  // namespace engine
