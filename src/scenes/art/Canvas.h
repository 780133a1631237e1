#pragma once

#include <vector>

#include "platform/engine/render/Sprite.h"
#include "scenes/art/Paint.h"
#include "scenes/art/Shape.h"

namespace inkroll::art {

// A picture being drawn: premultiplied floating-point pixels, composited "over" with a
// one-pixel anti-aliased edge taken from each shape's distance. Drawing coordinates are
// the canvas's own units, (0, 0) the top-left corner, y down; with a scale of 1 they are
// pixels (centres at half-integers), with a scale of 2 the same drawing comes out at twice
// the resolution.
class Canvas {
 public:
  Canvas(int width, int height, float scale = 1.0f);
  // How many pixels `units` drawing units come out at, at that scale.
  static int Pixels(int units, float scale);

  int width() const { return width_; }    // pixels
  int height() const { return height_; }  // pixels
  float scale() const { return scale_; }
  // Size in drawing units.
  Vec2 size() const { return {width_ / scale_, height_ / scale_}; }
  Vec2 centre() const { return size() * 0.5f; }

  void Fill(const Shape& shape, const Paint& paint, float opacity = 1.0f);
  // Fills the shape and its copies one canvas width to the left and right, so that art
  // crossing one edge of a tile continues over the other edge.
  void FillWrappedX(const Shape& shape, const Paint& paint, float opacity = 1.0f);
  // A dark, blurred copy of the shape under where it will be drawn.
  void Shadow(const Shape& shape, Vec2 offset, float blur, Color color);
  // A soft halo around the shape (the shadow with no offset, usually in a light colour).
  void Glow(const Shape& shape, float blur, Color color) { Shadow(shape, {}, blur, color); }

  // Limits every following drawing to the shape (until ClearClip).
  void SetClip(const Shape& shape);
  void ClearClip();

  // Colour of a pixel (pixel coordinates), straight alpha.
  Color At(int x, int y) const;

  engine::Image ToImage() const;

 private:
  // Calls visit(index, point, coverage) for every pixel the shape covers at all, with the
  // coverage given by `ramp` of the distance, 0 beyond `outer` and 1 below `-outer`
  // (drawing units), and the point the pixel's centre in drawing units.
  template <class Ramp, class Visit>
  void Scan(const Shape& shape, Vec2 offset, float outer, Ramp ramp, Visit visit) const;
  void Blend(std::size_t index, Color c, float coverage);

  int width_;
  int height_;
  float scale_;
  std::vector<float> pixels_;  // premultiplied RGBA
  std::vector<float> clip_;    // empty: no clip
};

}  // namespace inkroll::art
