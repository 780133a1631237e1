#pragma once

#include "foundation/Singleton.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Vec3.h"
#include "platform/engine/render/ParticleSystem.h"

namespace inkroll {

// Plays the run's one-shot particle effects: a gift pickup, the ball's death and the
// level-complete burst.
class EffectsManager : public Singleton<EffectsManager> {
 public:
  engine::Ref<engine::ParticleSystem> getGift;
  engine::Ref<engine::ParticleSystem> death;
  engine::Ref<engine::ParticleSystem> boom;

  void GetGift(engine::Vec3 position);
  void Death(engine::Vec3 position);
  // Moves the burst to the main camera and activates it; its particles start on activation.
  void ShowBoom();

 private:
  static void PlayAt(const engine::Ref<engine::ParticleSystem>& system, engine::Vec3 position);
};

}  // namespace inkroll
