#pragma once

#include "platform/engine/core/Transform.h"

namespace inkroll {

// The drift every map's sun or moon shares: each physics step of a run it moves left by
// progress ÷ k (nowDistance ÷ (distance × k)), so slowly at the start and 1/k units per
// step at the finish, and sits at depth 0. Optionally it also rises or sinks at
// `risePerSecond`, clamped to [minY, maxY].
struct SkyDrift {
  float k = 300.0f;
  float risePerSecond = 0.0f;
  float minY = 0.0f;
  float maxY = 0.0f;

  void Step(engine::Transform& body, float nowDistance, float distance, float dt) const;
};

// The common progress of a run: nowDistance ÷ distance, 0 for a track of no length.
float RunProgress(float nowDistance, float distance);

}  // namespace inkroll
