#pragma once

#include <span>

#include "platform/engine/core/Vec2.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

// One point where two colliders touch, seen from the object that receives the call.
struct ContactPoint2D {
  Vec2 point;                  // world position, halfway between the two surfaces
  Vec2 normal;                 // unit vector from the other collider toward this one
  float separation = 0.0f;     // negative while the surfaces overlap
  float normalImpulse = 0.0f;  // impulse the solver applied along the normal in the last step
};

// What a collision call receives. Seen from the object whose component is called:
// `collider` is the other object's collider, `otherCollider` is this object's own.
// Valid during the call only: copy what you keep.
struct Collision2D {
  Collider2D* collider = nullptr;            // the other object's collider
  Collider2D* otherCollider = nullptr;       // this object's collider
  Rigidbody2D* rigidbody = nullptr;          // the other collider's body (nullptr when static)
  Rigidbody2D* otherRigidbody = nullptr;     // this collider's body
  std::span<const ContactPoint2D> contacts;  // empty on exit and for triggers
  Vec2 relativeVelocity;  // the other body's velocity minus this one's (at impact for enter)

  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint2D& GetContact(int index) const { return contacts[static_cast<std::size_t>(index)]; }
  GameObject& gameObject() const;  // the other collider's object
  Transform& transform() const;
};

}  // namespace engine
