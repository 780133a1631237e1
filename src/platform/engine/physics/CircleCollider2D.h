#pragma once

#include "platform/engine/physics/Collider2D.h"

namespace engine {

// A circle around the object's origin (plus the offset), scaled by the larger of the
// transform's x and y scales.
class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  // Takes effect at once; contacts that continue are kept.
  void SetRadius(float radius);

 protected:
  void BuildShapes() override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
