/*
 * Looks a painted text up by everything that affects its pixels, and shapes and paints it only
 * when no live picture matches. The caller gets a strong reference while the map keeps a weak one.
 * Dead entries stay until they are replaced under the same key or removed by a periodic sweep.
 */
#include "platform/engine/ui/TextPictureCache.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::uint32_t Packed(const Color& c) {
  auto b = [](float v) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  return b(c.r) << 24 | b(c.g) << 16 | b(c.b) << 8 | b(c.a);
}

// Sub-pixel sizes in 1/64 pixel, the precision the painter can show.
int Fixed(float v) {
  // 1.5 pixels become 96; widths that round to the same 1/64 share a picture.
  return static_cast<int>(std::lround(v * 64.0f));
}

}  // namespace

TextPictureCache::Key TextPictureCache::KeyOf(const std::string& text, int pixelSize, int wrapWidth,
                                              const TextPaint& paint) {
  return {text,
          pixelSize,
          wrapWidth,
          static_cast<int>(paint.alignment),
          Packed(paint.color),
          Fixed(paint.outlineWidth),
          Packed(paint.outlineColor),
          Fixed(paint.shadowOffset.x),
          Fixed(paint.shadowOffset.y),
          Packed(paint.shadowColor)};
}

TextBitmap TextPictureCache::Get(const std::string& text, int pixelSize, int wrapWidth,
                                 const TextPaint& paint) {
  Key key = KeyOf(text, pixelSize, wrapWidth, paint);
  auto found = entries_.find(key);
  if (found != entries_.end()) {
    // Locking tests and takes ownership in one step. An expired entry falls through to be painted
    // again and overwritten under its key.
    if (auto image = found->second.image.lock())
      return {std::move(image), found->second.blockSize, found->second.padding};
  }
  TextBitmap bitmap = rasterizer_.Paint(shaper_.Shape(text, pixelSize, wrapWidth), paint);
  if (!bitmap.image) return bitmap;  // nothing to show, nothing to share
  entries_[std::move(key)] = {bitmap.image, bitmap.blockSize, bitmap.padding};
  // Sweeping once per kSweepEvery stored pictures spreads the cost of walking the whole map.
  if (++insertsSinceSweep_ >= kSweepEvery) DropExpired();
  return bitmap;
}

void TextPictureCache::DropExpired() {
  insertsSinceSweep_ = 0;
  std::erase_if(entries_, [](const auto& entry) { return entry.second.image.expired(); });
}

}  // namespace engine
