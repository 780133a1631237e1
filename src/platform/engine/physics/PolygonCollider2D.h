#pragma once

#include <vector>

#include "platform/engine/physics/Collider2D.h"

namespace engine {

// An outline in the object's local space, convex or not (a concave one is split into
// triangles). Fewer than three distinct points collide with nothing.
class PolygonCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);

 protected:
  void BuildShapes() override;

 private:
  void AddConvex(const b2Vec2* vertices, int count);

  std::vector<Vec2> points_;
};

}  // namespace engine
