/*
 * Runs an obstacle from its placement to the ball's death on it, together with a warning tip drawn
 * on the canvas. Init takes the tip and shows both, then Hide withdraws them if the obstacle
 * stands too near the finish. While isShow holds, Update moves and scales the tip of an obstacle
 * that is not on the ground, until the ball comes close and DropTip ends it. Collisions go through
 * Kill, which plays the death effect and then tells the ball.
 */
#include "world/Obstacle.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/Collision2D.h"
#include "run/GameManager.h"
#include "run/PlayerControl.h"
#include "world/EffectsManager.h"

namespace inkroll {

// Depends only on how far d lies from kTipScaleCentre, so equal gaps on either side give the same
// scale.
float Obstacle::TipScale(float d) {
  return std::clamp(std::abs(kTipScaleCentre - d) * kTipScalePerUnit, kTipScaleMin, kTipScaleMax);
}

void Obstacle::Init(engine::Transform* newTips) {
  tips = newTips;
  isShow = true;
  // A ground obstacle never places its tip, so showing it would leave a warning stuck
  // wherever the pool left it.
  if (newTips != nullptr) newTips->gameObject().SetActive(!isGround);
  gameObject().SetActive(true);
  // Must follow the activations above, since it may undo them and clear isShow, which the check
  // below reads.
  Hide();
  // Placed at once: a tip shown where the pool left it would flash for a frame before
  // the obstacle's first update.
  if (isShow && !isGround) TipsPosition();
}

void Obstacle::Hide() {
  const GameManager* gm = GameManager::Instance(engine());
  // The world position is converted to track distance before it is compared with the finish.
  if (gm == nullptr || gm->TrackX(transform().position().x) <= gm->distance - kFinishMargin) return;
  gameObject().SetActive(false);
  if (engine::Transform* tip = tips.Get()) tip->gameObject().SetActive(false);
  isShow = false;
}

void Obstacle::Update() {
  if (isShow && !isGround) TipsPosition();
}

void Obstacle::OnDestroy() {
  if (engine::Transform* tip = tips.Get(); tip != nullptr) engine().Destroy(tip->gameObject());
}

// Clearing isShow stops Update from placing the tip again; Init sets it anew.
void Obstacle::DropTip() {
  if (engine::Transform* tip = tips.Get()) tip->gameObject().SetActive(false);
  isShow = false;
}

void Obstacle::TipsPosition() {
  engine::Transform* tip = tips.Get();
  GameManager* gm = GameManager::Instance(engine());
  const engine::GameObject* ball = gm != nullptr ? gm->player.Get() : nullptr;
  if (tip == nullptr || ball == nullptr) {
    // Nothing to place, or nothing to measure from: the tip is never shown.
    DropTip();
    return;
  }
  const engine::Vec3 p = transform().position();
  const float d = p.x - ball->transform().position().x;
  if (d <= kTipDropDistance) {
    DropTip();
    return;
  }
  tip->gameObject().SetActive(true);
  const float y = gm->WorldToUgui(p).y;
  tip->SetLocalPosition({GameManager::CanvasWidth(engine()) * 0.5f - kTipInset, y, 0.0f});
  const float s = TipScale(d);
  tip->SetLocalScale({s, s, 0.0f});
}

void Obstacle::Kill(const engine::Collision2D& collision) {
  engine::GameObject& other = collision.gameObject();
  if (!other.CompareTag("Player")) return;
  PlayerControl* ball = other.GetComponent<PlayerControl>();
  if (ball == nullptr || ball->isReborn) return;
  const engine::Vec2 at = collision.contactCount() > 0
                              ? collision.GetContact(0).point
                              : engine::Vec2{other.transform().position().x, other.transform().position().y};
  if (EffectsManager* effects = EffectsManager::Instance(engine())) effects->Death({at.x, at.y, 0.0f});
  ball->Death();
}

void Obstacle::OnCollisionEnter2D(const engine::Collision2D& collision) {
  Kill(collision);
}

// Enter comes once per contact, so a ball that was still isReborn then is caught here if it keeps
// touching afterwards.
void Obstacle::OnCollisionStay2D(const engine::Collision2D& collision) {
  if (GameManager::isStart) Kill(collision);
}

}  // namespace inkroll
