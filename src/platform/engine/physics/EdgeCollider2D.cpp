#include "platform/engine/physics/EdgeCollider2D.h"

#include <algorithm>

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
  // Box2D cannot collide with a segment of no length; such points merge with the last.
  std::vector<b2Vec2> chain;
  chain.reserve(points_.size());
  for (const Vec2& p : points_) {
    const b2Vec2 q = ToBody(p);
    if (chain.empty() || b2DistanceSquared(chain.back(), q) > b2_linearSlop * b2_linearSlop)
      chain.push_back(q);
  }
  if (chain.size() < 2) return;
  // Separate two-sided segments catch a rolling ball at every joint, as if each joint were
  // a small step. One-sided segments that know their neighbours (ghost vertices) are smooth
  // across the joints, so the chain is laid twice, once facing each way: the edge holds from
  // above and from below, whichever direction its points run, without bumps.
  AddOneSidedChain(chain, radius);
  std::reverse(chain.begin(), chain.end());
  AddOneSidedChain(chain, radius);
}

void EdgeCollider2D::AddOneSidedChain(const std::vector<b2Vec2>& chain, float radius) {
  const std::size_t n = chain.size();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const b2Vec2 v1 = chain[i];
    const b2Vec2 v2 = chain[i + 1];
    // At the ends the ghost continues the segment straight on.
    const b2Vec2 v0 = i > 0 ? chain[i - 1] : v1 + (v1 - v2);
    const b2Vec2 v3 = i + 2 < n ? chain[i + 2] : v2 + (v2 - v1);
    b2EdgeShape edge;
    edge.SetOneSided(v0, v1, v2, v3);
    edge.m_radius = radius;
    AddShape(edge);
  }
}

}  // namespace engine
