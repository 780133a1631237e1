/*
 * Moves a sky body by one step and reports run progress as a fraction; a zero track length yields
 * no drift and no progress.
 */
#include "world/SkyDrift.h"

#include <algorithm>

namespace inkroll {

void SkyDrift::Step(engine::Transform& body, float nowDistance, float distance, float dt) const {
  engine::Vec3 p = body.localPosition();
  // The drift ignores dt, unlike the rise: halfway along with k at 300, each call moves the body
  // about 0.0017 units.
  if (distance != 0.0f) p.x -= nowDistance / (distance * k);
  p.z = 0.0f;
  if (risePerSecond != 0.0f) p.y = std::clamp(p.y + risePerSecond * dt, minY, maxY);
  body.SetLocalPosition(p);
}

float RunProgress(float nowDistance, float distance) {
  return distance != 0.0f ? nowDistance / distance : 0.0f;
}

}  // namespace inkroll
