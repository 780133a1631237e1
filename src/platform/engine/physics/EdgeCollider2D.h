#pragma once

#include <vector>

#include "platform/engine/physics/Collider2D.h"

namespace engine {

// A chain of segments through points in the object's local space, thickened by
// edgeRadius on every side. Solid from both sides: Box2D's own chains collide from one
// side only, so a line drawn right to left would let a ball fall through it. Each segment
// is one two-sided edge that knows its neighbours (ghost vertices), and the world smooths
// its contacts with them (EdgeContactSmoother): separate two-sided segments would bump a
// rolling ball at every joint. Setting new points rebuilds the chain; unchanged segments
// keep their shapes.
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
