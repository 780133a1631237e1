#pragma once

#include <cstdint>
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

// A picture placed in the world: the image, how many of its pixels make one world unit,
// and the pivot (0..1 in each axis, (0.5, 0.5) the centre, (0, 0) the bottom left).
struct Sprite {
  std::string name;
  std::shared_ptr<const Image> image;
  float pixelsPerUnit = 100.0f;
  Vec2 pivot{0.5f, 0.5f};

  // Size in world units at scale 1.
  Vec2 worldSize() const {
    if (!image) return {};
    return {image->width / pixelsPerUnit, image->height / pixelsPerUnit};
  }
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace engine
