#pragma once

#include "platform/engine/core/Component.h"

namespace inkroll {

// A gift on the track. When the ball touches its trigger it plays its sound and particles,
// goes inactive for the rest of the scene and bursts into coins that fly to the counter.
class Gift : public engine::Component {
 public:
  static constexpr float kSoundVolume = 0.8f;

 protected:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace inkroll
