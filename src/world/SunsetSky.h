#pragma once

#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Light2D.h"

namespace inkroll {

// One physics step of a sunset map: the sun drifts left and sinks 0.08 units a second
// (never below −2.7 or above 10), and a light brighter than 1 dims by 0.005 a second. A
// light that starts at 1 or less is left alone. Either may be absent.
void StepSunset(engine::Transform* sun, engine::Light2D* light, float nowDistance, float distance, float dt);

}  // namespace inkroll
