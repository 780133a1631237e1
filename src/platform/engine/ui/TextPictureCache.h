#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/engine/ui/TextRasterizer.h"
#include "platform/engine/ui/TextShaper.h"

namespace engine {

// Painted texts shared between Text components: every "Free" label of a store page, at one
// size and look, is shaped and painted once and drawn from one texture. Entries hold the
// pictures weakly, so a picture lives exactly as long as some text shows it.
class TextPictureCache {
 public:
  TextPictureCache(TextShaper& shaper, TextRasterizer& rasterizer)
      : shaper_(shaper), rasterizer_(rasterizer) {}

  // The picture of `text` at `pixelSize`, wrapped at `wrapWidth` pixels (0: no wrapping).
  TextBitmap Get(const std::string& text, int pixelSize, int wrapWidth, const TextPaint& paint);
  std::size_t size() const { return entries_.size(); }

 private:
  // Everything that changes the picture; colours as bytes so that equal looks compare equal.
  using Key =
      std::tuple<std::string, int, int, int, std::uint32_t, int, std::uint32_t, int, int, std::uint32_t>;
  struct Entry {
    std::weak_ptr<const Image> image;
    Vec2 blockSize;
    Vec2 padding;
  };
  static Key KeyOf(const std::string& text, int pixelSize, int wrapWidth, const TextPaint& paint);
  void DropExpired();

  static constexpr std::size_t kSweepEvery = 64;  // inserts between sweeps of dead entries

  TextShaper& shaper_;
  TextRasterizer& rasterizer_;
  std::map<Key, Entry> entries_;
  std::size_t insertsSinceSweep_ = 0;
};

}  // namespace engine
