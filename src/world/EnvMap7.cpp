/*
 * Steps the moon and the light separately on each physics step of a run, so either may be absent.
 */
#include "world/EnvMap7.h"

#include "run/GameManager.h"
#include "world/SkyDrift.h"

namespace inkroll {
namespace {

constexpr SkyDrift kMoonrise{400.0f, 0.05f, -2.7f, 8.5f};
constexpr float kBrightenPerSecond = 0.005f;

}  // namespace

void EnvMap7::FixedUpdate() {
  if (!GameManager::isStart) return;
  const GameManager* gm = GameManager::Instance(engine());
  if (gm == nullptr) return;
  const float dt = engine().time().deltaTime();
  if (engine::Transform* moon = Moon.Get()) kMoonrise.Step(*moon, gm->nowDistance, gm->distance, dt);
  // The limit is tested before adding, so the light can end up to one step above maxLight; a rise
  // of 0.1 takes 20 seconds.
  if (engine::Light2D* light = light2D.Get(); light != nullptr && light->intensity < maxLight) {
    light->intensity += kBrightenPerSecond * dt;
  }
}

}  // namespace inkroll
