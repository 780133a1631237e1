#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"

namespace inkroll {

// Turns its object at a steady rate: the rotating obstacle's motion. The angle is a
// function of the time since the object was last enabled, so an obstacle far from the
// ball can skip its turn (and the rebuild of its collider) without anyone seeing a
// difference: once the ball comes back within kReach it shows the angle it would have had.
class Rotator : public engine::Component {
 public:
  // Beyond this horizontal distance from the ball the angle is not written. Wider than
  // any view the camera frames, plus the reach of the largest rotating obstacle.
  static constexpr float kReach = 40.0f;

  float degreesPerSecond = 120.0f;      // counter-clockwise when positive
  engine::Ref<engine::Transform> ball;  // measured from; the run's ball when unset

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  float startTime_ = 0.0f;
  float startAngle_ = 0.0f;
};

}  // namespace inkroll
