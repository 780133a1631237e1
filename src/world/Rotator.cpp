/*
 * Derives the local rotation from the time and angle that OnEnable records, not by summing frame
 * steps, so Update may return early on any frame.
 */
#include "world/Rotator.h"

#include <cmath>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "run/GameManager.h"

namespace inkroll {

void Rotator::OnEnable() {
  startTime_ = engine().time().time();
  startAngle_ = transform().localRotation();
}

void Rotator::Update() {
  const engine::Transform* target = ball.Get();
  if (target == nullptr) {
    const GameManager* gm = GameManager::Instance(engine());
    engine::GameObject* player = gm != nullptr ? gm->player.Get() : nullptr;
    if (player == nullptr) return;
    ball = &player->transform();
    target = ball.Get();
  }
  if (target == nullptr || std::abs(target->position().x - transform().position().x) > kReach) return;
  // Four seconds at 120 degrees per second from a start of 30 gives 510, which fmod wraps to 150.
  const float turned = degreesPerSecond * (engine().time().time() - startTime_);
  transform().SetLocalRotation(std::fmod(startAngle_ + turned, 360.0f));
}

}  // namespace inkroll
