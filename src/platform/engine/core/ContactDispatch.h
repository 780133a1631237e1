#pragma once

#include "platform/engine/core/Component.h"

namespace engine {

// The physics system's way into the contact hooks of a component, which are protected so
// that game code cannot call them by mistake. Each call checks that the component still
// runs, because an earlier callback in the same delivery may have disabled it.
class ContactDispatch {
 public:
  static void CollisionEnter(Component& c, const Collision2D& col) {
    if (c.running_) c.OnCollisionEnter2D(col);
  }
  static void CollisionStay(Component& c, const Collision2D& col) {
    if (c.running_) c.OnCollisionStay2D(col);
  }
  static void CollisionExit(Component& c, const Collision2D& col) {
    if (c.running_) c.OnCollisionExit2D(col);
  }
  static void TriggerEnter(Component& c, Collider2D& other) {
    if (c.running_) c.OnTriggerEnter2D(other);
  }
  static void TriggerStay(Component& c, Collider2D& other) {
    if (c.running_) c.OnTriggerStay2D(other);
  }
  static void TriggerExit(Component& c, Collider2D& other) {
    if (c.running_) c.OnTriggerExit2D(other);
  }
};

}  // namespace engine
