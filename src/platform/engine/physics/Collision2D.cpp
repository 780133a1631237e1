/*
 * Both accessors go through `collider`, the other side's, so they need it set, as during a call.
 */
#include "platform/engine/physics/Collision2D.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/Collider2D.h"

namespace engine {

GameObject& Collision2D::gameObject() const {
  return collider->gameObject();
}

Transform& Collision2D::transform() const {
  return collider->transform();
}

}  // namespace engine
