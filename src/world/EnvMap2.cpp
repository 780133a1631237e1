/*
 * Advances the moon by one default SkyDrift step per physics step, from the run's distances, once
 * the run has started.
 */
#include "world/EnvMap2.h"

#include "run/GameManager.h"
#include "world/SkyDrift.h"

namespace inkroll {

void EnvMap2::FixedUpdate() {
  if (!GameManager::isStart) return;
  const GameManager* gm = GameManager::Instance(engine());
  if (gm == nullptr) return;
  if (engine::Transform* moon = Moon.Get()) {
    SkyDrift{}.Step(*moon, gm->nowDistance, gm->distance, engine().time().deltaTime());
  }
}

}  // namespace inkroll
