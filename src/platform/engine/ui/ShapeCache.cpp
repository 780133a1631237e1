/*
 * Computes white shapes in memory on first request: for each pixel centre, how much of the pixel a
 * disc covers becomes its alpha. Later requests return the same shared picture. Entries are not
 * evicted here, so a picture lives at least as long as the cache.
 */
#include "platform/engine/ui/ShapeCache.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Coverage of a pixel by a disc of radius r centred at (cx, cy), one pixel of soft edge.
float DiscCoverage(float px, float py, float cx, float cy, float r) {
  const float d = std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy));
  // Coverage is 1 from half a pixel inside the circle, 0.5 on it and 0 from half a pixel outside.
  return std::clamp(r - d + 0.5f, 0.0f, 1.0f);
}

void PutWhite(Image& img, int x, int y, float coverage) {
  std::uint8_t* p = &img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4];
  p[0] = p[1] = p[2] = 255;
  p[3] = static_cast<std::uint8_t>(std::lround(coverage * 255.0f));
}

}  // namespace

std::shared_ptr<const Image> ShapeCache::RoundedSquare(int radius) {
  // Clamping comes before the lookup, so radius 0 and radius 1 share one entry.
  radius = std::clamp(radius, 1, kMaxRadius);
  auto found = rounded_.find(radius);
  if (found != rounded_.end()) return found->second;
  // The 2 extra pixels are the straight middle: radius 8 gives 18 pixels, with circle centres
  // clamped to 8..10.
  const int size = 2 * radius + 2;
  auto img = std::make_shared<Image>(size, size);
  const float r = static_cast<float>(radius);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float px = static_cast<float>(x) + 0.5f;
      const float py = static_cast<float>(y) + 0.5f;
      // The nearest corner's circle centre, clamped so the straight edges stay solid.
      const float cx = std::clamp(px, r, static_cast<float>(size) - r);
      const float cy = std::clamp(py, r, static_cast<float>(size) - r);
      PutWhite(*img, x, y, DiscCoverage(px, py, cx, cy, r));
    }
  }
  rounded_.emplace(radius, img);
  return img;
}

std::shared_ptr<const Image> ShapeCache::Disc() {
  if (disc_) return disc_;
  auto img = std::make_shared<Image>(kDiscSize, kDiscSize);
  const float c = kDiscSize * 0.5f;
  for (int y = 0; y < kDiscSize; ++y) {
    for (int x = 0; x < kDiscSize; ++x) {
      // Radius 127 in a 256 pixel picture lets the edge fade to 0 at the outermost pixels.
      PutWhite(*img, x, y,
               DiscCoverage(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, c, c, c - 1.0f));
    }
  }
  disc_ = img;
  return disc_;
}

}  // namespace engine
