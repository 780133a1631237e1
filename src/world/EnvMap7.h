#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Light2D.h"

namespace inkroll {

// Map 7's moonrise: while the ball runs, the moon drifts left and climbs, and the light
// rises toward maxLight.
class EnvMap7 : public engine::Component {
 public:
  engine::Ref<engine::Transform> Moon;
  engine::Ref<engine::Light2D> light2D;
  float maxLight = 1.0f;

 protected:
  void FixedUpdate() override;
};

}  // namespace inkroll
