#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"

namespace inkroll {

// Map 2's night sky: while the ball runs, the moon drifts left with the progress.
class EnvMap2 : public engine::Component {
 public:
  engine::Ref<engine::Transform> Moon;

 protected:
  void FixedUpdate() override;
};

}  // namespace inkroll
