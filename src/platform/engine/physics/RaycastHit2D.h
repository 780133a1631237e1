#pragma once

#include "platform/engine/core/Vec2.h"

namespace engine {

class Collider2D;

// The result of a ray cast. Reads as false when nothing was hit. `collider` is valid
// until the end of the frame; hold a Ref to keep it longer.
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;             // world point where the ray meets the collider's surface
  Vec2 normal;            // surface normal there, facing the ray's origin
  float distance = 0.0f;  // from the origin to the point
  float fraction = 0.0f;  // distance / the cast's length

  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
