#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Light2D.h"

namespace inkroll {

// Map 3's sunset: while the ball runs, the sun drifts left and sinks and the light dims.
class EnvMap3 : public engine::Component {
 public:
  engine::Ref<engine::Transform> sun;
  engine::Ref<engine::Light2D> light2D;

 protected:
  void FixedUpdate() override;
};

}  // namespace inkroll
