/*
 * Decides on each update whether the stroke hint shows and, while it does, places the hand by
 * turning a world point near the ball into screen pixels, then canvas units.
 */
#include "screens/StrokeHint.h"

#include <cmath>

#include "platform/engine/core/Engine.h"
#include "run/GameManager.h"
#include "run/LineDrawer.h"
#include "run/PlayerControl.h"

namespace inkroll {

void StrokeHint::Update() {
  const LineDrawer* drawer = LineDrawer::Instance(engine());
  const GameManager* run = GameManager::Instance(engine());
  const engine::GameObject* ball = run != nullptr ? run->player.Get() : nullptr;
  if (const PlayerControl* control = ball != nullptr ? ball->GetComponent<PlayerControl>() : nullptr) {
    // A latch: one frame on a line during the run sets it, and nothing here clears it.
    ridden_ = ridden_ || (GameManager::isStart && control->isOnLine);
  }
  const bool shown =
      GameManager::isStart && drawer != nullptr && ball != nullptr && !ridden_ && !drawer->isDraw;
  engine::GameObject* band = hint.Get();
  if (band == nullptr) return;
  if (band->activeSelf() != shown) band->SetActive(shown);
  engine::RectTransform* finger = hand.Get();
  const engine::RectTransform* area = canvas.Get();
  if (!shown || finger == nullptr || area == nullptr) return;
  // Eased from behind the ball to ahead of it, again and again.
  const float phase = std::fmod(engine().time().time(), kSlideSeconds) / kSlideSeconds;
  // Smoothstep, slow at both ends: phase 0.25 gives 0.0625 * 2.5 = 0.156. The hand runs from 1.2
  // units behind the ball to 0.3 ahead.
  const float eased = phase * phase * (3.0f - 2.0f * phase);
  const engine::Vec3 at = ball->transform().position();
  engine::Vec2 screen;
  if (!drawer->ScreenPointFor({at.x - kStartBehindBall + kSlideUnits * eased, at.y - kRoadBelowBall}, screen))
    return;
  const auto& size = engine().screen();
  const engine::Vec2 c = area->size();
  // The hand is anchored at the canvas centre, so half is subtracted: a point at 75% of the screen
  // width lands at 0.25 * c.x.
  finger->SetAnchoredPosition({(screen.x / static_cast<float>(size.width) - 0.5f) * c.x,
                               (screen.y / static_cast<float>(size.height) - 0.5f) * c.y});
}

}  // namespace inkroll
