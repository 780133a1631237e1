#pragma once

#include <functional>
#include <vector>

#include "platform/engine/core/Vec2.h"

namespace inkroll::art {

using engine::Vec2;

// An axis-aligned box in pixels (y grows downwards, like the image rows).
struct Box {
  float minX = 0, minY = 0, maxX = 0, maxY = 0;

  Box Expanded(float by) const { return {minX - by, minY - by, maxX + by, maxY + by}; }
  Box Moved(Vec2 d) const { return {minX + d.x, minY + d.y, maxX + d.x, maxY + d.y}; }
  static Box Union(const Box& a, const Box& b);
  static Box Intersection(const Box& a, const Box& b);
};

// A filled region described by its signed distance: negative inside, positive outside,
// in pixels. Anti-aliasing, outlines, shadows and unions all fall out of the distance,
// which is why every drawing call takes a Shape instead of a pixel mask.
struct Shape {
  std::function<float(Vec2)> distance;
  Box bounds;  // nothing of the shape lies outside
  // True when the distance changes by at most one per pixel moved (a true distance). The
  // canvas then skips whole blocks of pixels far inside or outside; fields built from
  // noise or waves say false and are evaluated at every pixel.
  bool exact = true;

  float operator()(Vec2 p) const { return distance(p); }

  static Shape Circle(Vec2 centre, float radius);
  static Shape Ellipse(Vec2 centre, float rx, float ry);
  static Shape RoundRect(Vec2 centre, Vec2 halfSize, float cornerRadius);
  static Shape Polygon(std::vector<Vec2> points);  // either winding
  static Shape Capsule(Vec2 a, Vec2 b, float radius);
  // A stroke with round caps and joins through the points.
  static Shape Polyline(std::vector<Vec2> points, float width);
  static Shape Ring(Vec2 centre, float radius, float thickness);
  // A star or a cog: `points` tips at `outer`, valleys at `inner`; `turn` in radians.
  static Shape Star(Vec2 centre, int points, float outer, float inner, float turn = 0);
  static Shape RegularPolygon(Vec2 centre, int sides, float radius, float turn = 0);
  static Shape Heart(Vec2 centre, float size);

  Shape Grown(float by) const;       // outward offset (negative shrinks)
  Shape Outline(float width) const;  // a band of `width` centred on the edge
  Shape Moved(Vec2 by) const;
  Shape Rotated(Vec2 pivot, float radians) const;
  Shape Clipped(const Shape& to) const;  // intersection
  Shape Minus(const Shape& hole) const;

  static Shape Union(const Shape& a, const Shape& b);
  static Shape Union(const std::vector<Shape>& shapes);
};

}  // namespace inkroll::art
