/*
 * Passes the sun, the light and the run's distances to StepSunset on each physics step while
 * isStart is set.
 */
#include "world/EnvMap5.h"

#include "run/GameManager.h"
#include "world/SunsetSky.h"

namespace inkroll {

void EnvMap5::FixedUpdate() {
  if (!GameManager::isStart) return;
  const GameManager* gm = GameManager::Instance(engine());
  if (gm == nullptr) return;
  StepSunset(sun.Get(), light2D.Get(), gm->nowDistance, gm->distance, engine().time().deltaTime());
}

}  // namespace inkroll
