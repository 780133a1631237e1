#pragma once

#include <array>
#include <vector>

#include "platform/engine/core/Vec2.h"

namespace engine {

// Splits a simple polygon (convex or not, either winding) into triangles by ear clipping,
// since Box2D only takes convex pieces. Points that repeat or lie on a straight run are
// dropped first. A self-crossing outline yields the triangles found before clipping stalls.
class PolygonTriangulator {
 public:
  using Triangle = std::array<Vec2, 3>;

  static bool IsConvex(const std::vector<Vec2>& points);
  static std::vector<Triangle> Triangulate(const std::vector<Vec2>& points);

 private:
  static float SignedArea(const std::vector<Vec2>& points);
};

}  // namespace engine
