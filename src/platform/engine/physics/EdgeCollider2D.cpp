/*
 * Stores a line's points and radius, and turns them into two-sided Box2D edges in body space
 * whenever the shapes are built.
 */
#include "platform/engine/physics/EdgeCollider2D.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"

namespace engine {

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  RebuildShapes();
}

void EdgeCollider2D::SetEdgeRadius(float radius) {
  // Negated so that NaN, which fails every comparison, is refused too.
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
  // Box2D cannot collide with a segment of no length; such points merge with the last.
  std::vector<b2Vec2> chain;
  chain.reserve(points_.size());
  for (const Vec2& p : points_) {
    const b2Vec2 q = ToBody(p);
    // Measured from the last point kept, not the last given, so a run of tiny steps still adds a
    // point once it adds up.
    if (chain.empty() || b2DistanceSquared(chain.back(), q) > b2_linearSlop * b2_linearSlop)
      chain.push_back(q);
  }
  if (chain.size() < 2) return;
  const std::size_t n = chain.size();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    b2EdgeShape edge;
    edge.SetTwoSided(chain[i], chain[i + 1]);
    // At the ends the ghost continues the segment straight on.
    edge.m_vertex0 = i > 0 ? chain[i - 1] : chain[i] + (chain[i] - chain[i + 1]);
    // A lone segment from (0,0) to (1,0) gets ghosts (-1,0) and (2,0).
    edge.m_vertex3 = i + 2 < n ? chain[i + 2] : chain[i + 1] + (chain[i + 1] - chain[i]);
    edge.m_radius = radius;
    AddShape(edge);
  }
}

}  // namespace engine
