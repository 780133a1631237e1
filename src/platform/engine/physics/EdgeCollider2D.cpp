#include "platform/engine/physics/EdgeCollider2D.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"

namespace engine {

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  RebuildShapes();
}

void EdgeCollider2D::SetEdgeRadius(float radius) {
  if (!(radius >= 0.0f)) {
    Log::Error("PHYSICS", "edge radius must not be negative; \"" + gameObject().name() + "\" keeps " +
                              std::to_string(edgeRadius_));
    return;
  }
  if (radius == edgeRadius_) return;
  edgeRadius_ = radius;
  RebuildShapes();
}

void EdgeCollider2D::BuildShapes() {
  if (points_.size() < 2) return;
  const float radius = ToBodyRadius(edgeRadius_);
  b2Vec2 from = ToBody(points_.front());
  for (std::size_t i = 1; i < points_.size(); ++i) {
    const b2Vec2 to = ToBody(points_[i]);
    // Box2D cannot collide with a segment of no length; such points merge with the last.
    if (b2DistanceSquared(from, to) <= b2_linearSlop * b2_linearSlop) continue;
    b2EdgeShape edge;
    edge.SetTwoSided(from, to);
    edge.m_radius = radius;
    AddShape(edge);
    from = to;
  }
}

}  // namespace engine
