/*
 * Places particle effects the scene already holds and starts them, skipping one that is not there.
 */
#include "world/EffectsManager.h"

#include "platform/engine/render/Camera.h"

namespace inkroll {

void EffectsManager::PlayAt(const engine::Ref<engine::ParticleSystem>& system, engine::Vec3 position) {
  engine::ParticleSystem* ps = system.Get();
  if (ps == nullptr) return;
  ps->transform().SetPosition(position);
  ps->Play();
}

void EffectsManager::GetGift(engine::Vec3 position) {
  PlayAt(getGift, position);
}

void EffectsManager::Death(engine::Vec3 position) {
  PlayAt(death, position);
}

void EffectsManager::ShowBoom() {
  engine::ParticleSystem* ps = boom.Get();
  const engine::Camera* cam = engine::Camera::main(engine());
  if (ps == nullptr || cam == nullptr) return;
  ps->transform().SetPosition(cam->transform().position());
  // Activation is the trigger, so the burst has to be inactive before this, and it is moved first
  // so that it starts at the camera.
  ps->gameObject().SetActive(true);
}

}  // namespace inkroll
