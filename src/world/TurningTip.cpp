/*
 * Shows a turning obstacle's warning picture and refreshes it every frame. Start makes the copy;
 * Place, run from Start, OnEnable and Update, hides, moves and scales it. Hiding on disable leaves
 * isShow set, so the picture can return, while Drop clears isShow and ends tracking for good.
 */
#include "world/TurningTip.h"

#include <algorithm>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "run/GameManager.h"
#include "world/ObstacleManager.h"

namespace inkroll {

float TurningTip::ScaleFor(float d) {
  // Halfway, d = 16.5 gives t = 12.5 / 25 = 0.5 and a scale of 1.1.
  const float t = std::clamp((kFarDistance - d) / (kFarDistance - kDropDistance), 0.0f, 1.0f);
  return kFarScale + (kNearScale - kFarScale) * t;
}

float TurningTip::DistanceFor(float scale) {
  const float t = std::clamp((scale - kFarScale) / (kNearScale - kFarScale), 0.0f, 1.0f);
  return kFarDistance - (kFarDistance - kDropDistance) * t;
}

void TurningTip::Start() {
  if (!isShow || look == nullptr || tips.Get() != nullptr) return;
  const ObstacleManager* spawner = ObstacleManager::Instance(engine());
  engine::Transform* panel = spawner != nullptr ? spawner->tipsPanel.Get() : nullptr;
  if (panel == nullptr) {
    isShow = false;  // no canvas to show it on: the obstacle comes unannounced
    return;
  }
  tips = &engine().Instantiate(*look, panel, false).transform();
  Place();
}

void TurningTip::OnEnable() {
  // Before Start has made the copy, Place would find no tip and drop the warning for good.
  if (isShow && tips.Get() != nullptr) Place();
}

void TurningTip::OnDisable() {
  ShowTip(false);
}

void TurningTip::Update() {
  if (isShow) Place();
}

void TurningTip::OnDestroy() {
  if (engine::Transform* tip = tips.Get(); tip != nullptr) engine().Destroy(tip->gameObject());
}

void TurningTip::ShowTip(bool show) {
  if (engine::Transform* tip = tips.Get(); tip != nullptr && tip->gameObject().activeSelf() != show)
    tip->gameObject().SetActive(show);
}

void TurningTip::Drop() {
  ShowTip(false);
  isShow = false;
}

void TurningTip::Place() {
  engine::Transform* tip = tips.Get();
  GameManager* gm = GameManager::Instance(engine());
  const engine::GameObject* ball = gm != nullptr ? gm->player.Get() : nullptr;
  // With no ball, or no copy because look was unset, tracking ends here too.
  if (tip == nullptr || ball == nullptr) {
    Drop();
    return;
  }
  const engine::Vec3 p = transform().position();
  const float d = p.x - ball->transform().position().x;
  // Well past the finish the ball never meets it; nearer than kDropDistance it is in view.
  if (d <= kDropDistance || gm->TrackX(p.x) > gm->distance + kBeyondFinish) {
    Drop();
    return;
  }
  ShowTip(true);
  // On a canvas 1080 units wide, x is 540 − 50 = 490.
  tip->SetLocalPosition({GameManager::CanvasWidth(engine()) * 0.5f - kInset, gm->WorldToUgui(p).y, 0.0f});
  const float s = ScaleFor(d);
  tip->SetLocalScale({s, s, 1.0f});
}

}  // namespace inkroll
