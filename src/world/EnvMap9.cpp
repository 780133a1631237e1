/*
 * Drives the moon and, separately, a one-way change from weather to parachutes that stopWeather
 * records as done.
 */
#include "world/EnvMap9.h"

#include "run/GameManager.h"
#include "world/SkyDrift.h"

namespace inkroll {

void EnvMap9::FixedUpdate() {
  if (!GameManager::isStart) return;
  const GameManager* gm = GameManager::Instance(engine());
  if (gm == nullptr) return;
  if (engine::Transform* moon = Moon.Get()) {
    SkyDrift{}.Step(*moon, gm->nowDistance, gm->distance, engine().time().deltaTime());
  }
  if (stopWeather || RunProgress(gm->nowDistance, gm->distance) < 0.5f) return;
  engine::ParticleSystem* weather = weatherParticle.Get();
  if (weather == nullptr) return;
  // The cap itself is the countdown: starting at 100, it takes 100 physics steps to reach 0 and
  // trigger the change.
  weather->SetMaxParticles(weather->maxParticles() - 1);
  if (weather->maxParticles() <= 0) {
    stopWeather = true;
    if (engine::ParticleSystem* parachutes = parachuteParticle.Get())
      parachutes->gameObject().SetActive(true);
  }
}

}  // namespace inkroll
