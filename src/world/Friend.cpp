#include "world/Friend.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/Pool.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/tween/TweenSystem.h"
#include "presentation/BackManager.h"
#include "run/Common.h"
#include "run/GameManager.h"
#include "run/PlayerControl.h"

namespace inkroll {

tween::Handle Friend::Fade(float alpha) {
  engine::SpriteRenderer* sprite = spriteRenderer.Get();
  if (sprite == nullptr) return {};
  // One fade at a time: a second one would write the same alpha against the first.
  fade_.Kill();
  tween::TweenSystem* tweens = tween::Tweens(engine());
  if (tweens == nullptr) {
    sprite->color.a = alpha;
    fade_ = {};
    return fade_;
  }
  fade_ = tweens->To<float>(
      *sprite, [sprite] { return sprite->color.a; }, [sprite](float a) { sprite->color.a = a; }, alpha,
      kFadeSeconds);
  return fade_;
}

void Friend::OnEnable() {
  if (engine::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->sprite = gift;
  isFollow = false;
  // A pooled companion comes back faded out, so each activation also has to raise its alpha again.
  Fade(1.0f);
}

void Friend::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject& ball = other.gameObject();
  if (!ball.CompareTag("Player")) return;
  engine::Engine& e = engine();
  if (BackManager* music = BackManager::Instance(e)) music->PlaySound("Fly", kSoundVolume);
  if (engine::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->sprite = fly;
  player = &other.transform();
  if (PlayerControl* control = ball.GetComponent<PlayerControl>()) {
    // Set from the map's speed, not added to the current one, so two overlapping pickups give a
    // bonus of 2, not 4.
    control->speed = Common::SpeedByMap(e.activeSceneName()) + kSpeedBonus;
  }
  isFollow = true;
  if (GameManager* run = GameManager::Instance(e)) ++run->collectProps;
  Invoke(&Friend::Hide, kFollowSeconds);
}

void Friend::LateUpdate() {
  const engine::Transform* target = player.Get();
  if (!isFollow || target == nullptr) return;
  if ((target->position() - transform().position()).Length() > kFollowSlack) SmothFlow();
}

void Friend::SmothFlow() {
  const engine::Transform* target = player.Get();
  if (target == nullptr) return;
  // A 0.02 s frame covers 5% of the gap at the default rate; the clamp keeps a frame longer than
  // 0.4 s from overshooting.
  const float t = std::clamp(engine().time().deltaTime() * smooth, 0.0f, 1.0f);
  const engine::Vec3 from = transform().position();
  const engine::Vec3 goal = target->position() + offset;
  const engine::Vec3 now = from + (goal - from) * t;
  transform().SetPosition(now);
  const engine::Vec3 look = target->position() - now;
  // Directly on the ball there is no direction to face, so the last rotation stays.
  if (look.x != 0.0f || look.y != 0.0f) {
    transform().SetRotation(std::atan2(look.y, look.x) * 180.0f / std::numbers::pi_v<float>);
  }
}

void Friend::Hide() {
  // A companion picked up twice has a second Hide pending; once it has gone back to the
  // pool (or been handed out again, waiting) that one has nothing left to end.
  if (!isFollow) return;
  if (spriteRenderer.Get() == nullptr) {
    Invoke(&Friend::GoBack, kFadeSeconds);  // nothing to fade: leave after the same time
    return;
  }
  Fade(0.0f).OnComplete([this] { GoBack(); });
}

bool Friend::AnotherFollows(const engine::Transform& ball) const {
  for (const Friend* other : engine().FindObjectsOfType<Friend>()) {
    if (other != this && other->isFollow && other->player.Get() == &ball) return true;
  }
  return false;
}

void Friend::GoBack() {
  engine::Engine& e = engine();
  // Each companion's boost lasts its own six seconds: while another one still follows the
  // ball, the push stays raised until that one is gone too.
  if (const engine::Transform* ball = player.Get(); ball != nullptr && !AnotherFollows(*ball)) {
    if (PlayerControl* control = ball->gameObject().GetComponent<PlayerControl>()) {
      control->speed = Common::SpeedByMap(e.activeSceneName());
    }
  }
  isFollow = false;
  CancelInvoke();
  if (Pool* pool = Pool::Instance(e)) {
    pool->PushObject(gameObject().name(), gameObject());
  } else {
    e.Destroy(gameObject());  // nothing would take it out again
  }
}

}  // namespace inkroll
