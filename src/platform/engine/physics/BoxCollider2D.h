#pragma once

#include "platform/engine/physics/Collider2D.h"

namespace engine {

// A rectangle centred on the object's origin (plus the offset), scaled and rotated with it.
class BoxCollider2D : public Collider2D {
 public:
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);

 protected:
  void BuildShapes() override;

 private:
  Vec2 size_{1.0f, 1.0f};
};

}  // namespace engine
