#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/ParticleSystem.h"

namespace inkroll {

// Map 9's weather: the moon drifts with the progress; from half the track on the weather
// thins out one particle per physics step, and when it is gone the parachutes appear.
class EnvMap9 : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> weatherParticle;
  engine::Ref<engine::ParticleSystem> parachuteParticle;
  engine::Ref<engine::Transform> Moon;
  bool stopWeather = false;

 protected:
  void FixedUpdate() override;
};

}  // namespace inkroll
