#pragma once

namespace engine {

// Surface properties of colliders. Two touching surfaces combine their friction as the
// geometric mean and their bounciness as the larger of the two.
struct PhysicsMaterial2D {
  float friction = 0.4f;    // 0 slides freely
  float bounciness = 0.0f;  // 0 does not bounce, 1 bounces back at full speed
};

}  // namespace engine
