/*
 * Turns a radius into a Box2D circle in the body's frame, rebuilt only when the radius changes.
 */
#include "platform/engine/physics/CircleCollider2D.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
  // The negated comparison also rejects NaN.
  if (!(radius >= 0.0f)) {
    Log::Error("PHYSICS", "circle radius must not be negative; \"" + gameObject().name() + "\" keeps " +
                              std::to_string(radius_));
    return;
  }
  if (radius == radius_) return;
  radius_ = radius;
  RebuildShapes();
}

void CircleCollider2D::BuildShapes() {
  const float r = ToBodyRadius(radius_);
  if (r <= b2_linearSlop) return;  // too small to collide with
  b2CircleShape circle;
  // The local origin passes through ToBody to pick up the offset, scale and rotation.
  circle.m_p = ToBody({0.0f, 0.0f});
  circle.m_radius = r;
  AddShape(circle);
}

}  // namespace engine
