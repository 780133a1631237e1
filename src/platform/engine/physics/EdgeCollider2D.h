#pragma once

#include <vector>

#include "platform/engine/physics/Collider2D.h"

namespace engine {

// A chain of segments through points in the object's local space, thickened by
// edgeRadius on every side. Solid from both sides: Box2D's own chains collide from one
// side only, so a line drawn right to left would let a ball fall through it. Each segment
// is a two-sided edge shape with the radius. Setting new points rebuilds the chain.
class EdgeCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);
  float edgeRadius() const { return edgeRadius_; }
  void SetEdgeRadius(float radius);

 protected:
  void BuildShapes() override;

 private:
  std::vector<Vec2> points_;
  float edgeRadius_ = 0.0f;
};

}  // namespace engine
