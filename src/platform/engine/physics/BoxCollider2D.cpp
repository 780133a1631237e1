/*
 * Turns a size into a four-cornered Box2D polygon in the body's frame; a changed size goes through
 * RebuildShapes.
 */
#include "platform/engine/physics/BoxCollider2D.h"

#include <cmath>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"

namespace engine {

void BoxCollider2D::SetSize(Vec2 size) {
  // Comparisons with NaN are false, so the negated form rejects it along with negative sizes. Zero
  // is accepted and yields no shape.
  if (!(size.x >= 0.0f) || !(size.y >= 0.0f)) {
    Log::Error("PHYSICS", "box size must not be negative; \"" + gameObject().name() + "\" keeps its size");
    return;
  }
  if (size == size_) return;
  size_ = size;
  RebuildShapes();
}

void BoxCollider2D::BuildShapes() {
  const float hx = size_.x * 0.5f;
  const float hy = size_.y * 0.5f;
  const b2Vec2 corners[4] = {ToBody({-hx, -hy}), ToBody({hx, -hy}), ToBody({hx, hy}), ToBody({-hx, hy})};
  // Box2D welds corners closer than its slop; a box thinner than that has no area.
  if (b2Distance(corners[0], corners[1]) <= 2.0f * b2_linearSlop ||
      b2Distance(corners[1], corners[2]) <= 2.0f * b2_linearSlop)
    return;
  b2PolygonShape box;
  // Set computes a convex hull, so corners reversed by a mirroring scale still work.
  box.Set(corners, 4);
  AddShape(box);
}

}  // namespace engine
