#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/Vec3.h"

namespace inkroll {

// Keeps a screen-space marker (`tip`, an element of a screen canvas) over a world object.
class UIObstaclePanel : public engine::Component {
 public:
  engine::Ref<engine::Transform> tip;
  engine::Ref<engine::Transform> Obstacle;

  // The marked object's position on screen in pixels; (0, 0, 0) without a camera or object.
  engine::Vec3 ObstaclePosition() const;

 protected:
  void Update() override;
};

}  // namespace inkroll
