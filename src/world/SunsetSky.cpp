/*
 * Steps the sun through a shared drift setting and dims the light in proportion to dt.
 */
#include "world/SunsetSky.h"

#include "world/SkyDrift.h"

namespace inkroll {
namespace {

constexpr SkyDrift kSunsetDrift{300.0f, -0.08f, -2.7f, 10.0f};
constexpr float kDimPerSecond = 0.005f;

}  // namespace

void StepSunset(engine::Transform* sun, engine::Light2D* light, float nowDistance, float distance, float dt) {
  if (sun != nullptr) kSunsetDrift.Step(*sun, nowDistance, distance, dt);
  // The test comes before the subtraction, so the last step can end slightly below 1: with dt
  // 0.02, 1.00005 becomes 0.99995 and dimming stops.
  if (light != nullptr && light->intensity > 1.0f) light->intensity -= kDimPerSecond * dt;
}

}  // namespace inkroll
