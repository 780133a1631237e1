#pragma once

#include <map>
#include <memory>

#include "platform/engine/render/Sprite.h"

namespace engine {

// The pictures behind UI shapes drawn without a sprite: a white rounded square whose
// corners have a given radius (drawn nine-sliced, so one picture serves every size), and
// a white disc. Edges are antialiased; colour comes from the graphic's tint.
class ShapeCache {
 public:
  static constexpr int kMaxRadius = 256;  // pixels; larger corners are drawn from this one

  // A (2r + 2) pixel square with corners of radius r; slice it r pixels in from each edge.
  std::shared_ptr<const Image> RoundedSquare(int radiusPixels);
  // A disc filling a square picture of kDiscSize pixels.
  std::shared_ptr<const Image> Disc();
  static constexpr int kDiscSize = 256;

 private:
  std::map<int, std::shared_ptr<const Image>> rounded_;
  std::shared_ptr<const Image> disc_;
};

}  // namespace engine
