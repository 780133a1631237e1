#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Vec2.h"

namespace engine {

// Pixels in memory: 8-bit RGBA, straight (not premultiplied) alpha, rows top to bottom.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

  Image() = default;
  Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}
  bool empty() const { return width <= 0 || height <= 0; }
};

// FNV-1a over up to 64 pixels spread across the image: cheap, and enough to tell a new
// picture that reuses a freed image's address (or the same size) from the old one in practice.
inline std::uint32_t Fingerprint(const Image& image) {
  std::uint32_t hash = 2166136261u;
  const std::size_t pixels = image.rgba.size() / 4;
  const std::size_t stride = pixels > 64 ? pixels / 64 : 1;
  for (std::size_t p = 0; p < pixels; p += stride) {
    for (int c = 0; c < 4; ++c) {
      hash ^= image.rgba[p * 4 + c];
      hash *= 16777619u;
    }
  }
  return hash;
}

// A sprite's image, which may be read only when its pixels are first looked at: its size
// is known at once (layout needs no pixels), and a picture that is never shown is never
// decoded. Holds no image at all when empty.
class SpriteImage {
 public:
  using Load = std::function<std::shared_ptr<const Image>()>;

  SpriteImage() = default;
  SpriteImage(std::shared_ptr<const Image> image) : image_(std::move(image)) {}  // NOLINT: implicit
  SpriteImage(std::shared_ptr<Image> image) : image_(std::move(image)) {}        // NOLINT: implicit
  // `load` gives the pixels, width x height of them, when they are first needed; it is
  // called once, and must give an image of that size.
  SpriteImage(int width, int height, Load load) : load_(std::move(load)), width_(width), height_(height) {}

  explicit operator bool() const { return image_ != nullptr || load_ != nullptr; }
  bool loaded() const { return image_ != nullptr; }
  int width() const { return image_ ? image_->width : width_; }
  int height() const { return image_ ? image_->height : height_; }

  // The pixels, read first if they have not been yet; nullptr when empty.
  const std::shared_ptr<const Image>& shared() const {
    if (!image_ && load_) {
      image_ = load_();
      load_ = nullptr;
    }
    return image_;
  }
  const Image* get() const { return shared().get(); }
  const Image& operator*() const { return *get(); }
  const Image* operator->() const { return get(); }
  operator std::shared_ptr<const Image>() const { return shared(); }  // NOLINT: implicit

 private:
  mutable std::shared_ptr<const Image> image_;
  mutable Load load_;
  int width_ = 0;
  int height_ = 0;
};

// A picture placed in the world: the image, how many of its pixels make one world unit,
// and the pivot (0..1 in each axis, (0.5, 0.5) the centre, (0, 0) the bottom left).
struct Sprite {
  std::string name;
  SpriteImage image;
  float pixelsPerUnit = 100.0f;
  Vec2 pivot{0.5f, 0.5f};
  // A picture with a side of its own (a price badge's coin at one end, an arrow pointing
  // back): the UI draws it turned left to right where it lays it out mirrored (a
  // right-to-left interface), so what is placed beside it keeps its place against it.
  bool mirrorsRightToLeft = false;

  // Size in world units at scale 1.
  Vec2 worldSize() const {
    if (!image) return {};
    return {static_cast<float>(image.width()) / pixelsPerUnit,
            static_cast<float>(image.height()) / pixelsPerUnit};
  }
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace engine
