/*
 * Runs the ball from first touch to death or finish. FixedUpdate pushes and spins it, reports
 * progress and counts down protection; LateUpdate then keeps its position in bounds; contact
 * callbacks set `isOnLine`, which decides whether the push applies. StartMove and Stop flip the
 * shared GameManager::isStart, which gates FixedUpdate here and drawing in LineDrawer. Death leads
 * after a delay to onFailed, Reborn returns to the start prompt through onReady, and StartMove
 * must follow before the ball moves again.
 */
#include "run/PlayerControl.h"

#include <algorithm>
#include <limits>

#include "foundation/PrefKeys.h"
#include "foundation/Prefs.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/physics/Collision2D.h"
#include "platform/engine/render/Camera.h"
#include "platform/haptics/Haptics.h"
#include "platform/tween/TransformTweens.h"
#include "presentation/BackManager.h"
#include "run/Common.h"
#include "run/End.h"
#include "run/GameManager.h"
#include "run/SavedSkin.h"

namespace inkroll {

void PlayerControl::Start() {
  rb = gameObject().GetComponent<engine::Rigidbody2D>();
  if (!spriteList.empty()) {
    // Only skins with both a sprite and a trail count: 25 sprites with 4 trails offer 20. Skin 12
    // uses trail 12 / 5 = 2.
    const std::size_t skins = std::min(spriteList.size(), trailList.size() * kSkinsPerTrail);
    const int k = SavedSkin::Read(engine(), PrefKeys::BallSkin, skins);
    if (engine::SpriteRenderer* sprite = ballSprite.Get())
      sprite->sprite = spriteList[static_cast<std::size_t>(k)];
    // Still needed when `trailList` is empty: the skin count is then 0, yet SavedSkin's fallback
    // index is 0.
    if (static_cast<std::size_t>(k / kSkinsPerTrail) < trailList.size()) {
      if (engine::GameObject* trail = trailList[static_cast<std::size_t>(k / kSkinsPerTrail)].Get()) {
        trail->SetActive(true);
      }
    }
  }
  speed = Common::SpeedByMap(engine().activeSceneName());
  const int magnet = Read(Prefs(engine()), PrefKeys::MagnetoLevel);
  if (engine::CircleCollider2D* col = ballCol.Get()) {
    // Adds to the radius set in the scene, so level 4 gives 0.2 more; running this twice would add
    // it twice.
    col->SetRadius(col->radius() + kMagnetRadiusPerLevel * static_cast<float>(magnet));
  }
  const auto& screen = engine().screen();
  // Measured once, so a later change of screen size leaves the limit alone. 1080 by 1920 is 0.5625
  // and gets 6; 1536 by 2048 is 0.75 and gets 4.
  const float ratio = static_cast<float>(screen.width) / static_cast<float>(screen.height);
  offset = ratio > kWideScreenRatio ? kWideScreenOffset : kNarrowScreenOffset;
}

void PlayerControl::FixedUpdate() {
  if (!GameManager::isStart) return;
  engine::Rigidbody2D* body = rb.Get();
  if (body != nullptr && isOnLine) body->AddForce({speed, 0.0f});
  const engine::Vec3 position = transform().position();
  if (engine::Transform* background = bg.Get()) {
    const engine::Vec3 p = background->position();
    background->SetPosition({position.x, p.y, p.z});
  }
  const float velocity = body != nullptr ? body->velocity().Length() : 0.0f;
  // Uses the speed's length, so the spin keeps one direction even when the ball rolls back. At 5
  // units/s it turns -10 degrees a step.
  transform().SetRotation(transform().rotation() + kSpinDegreesPerSpeed * velocity);
  GameManager* gm = GameManager::Instance(engine());
  // A world shift lowers position.x by 4096, so the raw x would fall behind `nowDistance`; the
  // track distance is compared instead.
  const float along = gm != nullptr ? gm->TrackX(position.x) : 0.0f;
  if (gm != nullptr && along > gm->nowDistance) {
    gm->nowDistance = along;
    if (onProgress) onProgress(gm->nowDistance);
  }
  if (isReborn) {
    timer += engine().time().fixedDeltaTime();
    // Fifty 0.02 s steps make a second; summed in floats they fall a hair short of 1, which
    // would stretch every second of protection by a step.
    if (timer >= 1.0f - kStepSumTolerance) {
      timer = 0.0f;
      rebornTime -= 1.0f;
      if (rebornTime <= 0.0f) {
        isReborn = false;
        if (engine::GameObject* shield = protect.Get()) shield->SetActive(false);
      }
    }
  }
}

void PlayerControl::LateUpdate() {
  const engine::Camera* cam = engine::Camera::main(engine());
  // The limit is a world height, not relative to the camera's y: size 5 with offset 6 gives 11.
  // Without a camera the height is unlimited.
  const float maxY = cam != nullptr ? cam->orthographicSize + offset : std::numeric_limits<float>::infinity();
  const engine::Vec3 p = transform().position();
  const engine::Vec3 clamped{std::clamp(p.x, kMinX, kMaxX), std::clamp(p.y, kMinY, maxY), 0.0f};
  // Writing an unchanged position would still teleport the body; only a real change moves it.
  if (!(clamped == p)) transform().SetPosition(clamped);
  // A ball at x 4100 continues at 4. This and the clamp run even while the run is stopped.
  if (clamped.x >= kWorldShiftAt) engine().ShiftWorld({-kWorldShiftAt, 0.0f, 0.0f});
}

void PlayerControl::ShowBall(bool shown) {
  if (engine::Transform* child = transform().Find("Ball")) child->gameObject().SetActive(shown);
}

void PlayerControl::Stop() {
  if (engine::Rigidbody2D* body = rb.Get()) {
    body->SetGravityScale(0.0f);
    body->SetSimulated(false);
  }
  // LineDrawer sees this on its next Update and removes the drawn line.
  GameManager::isStart = false;
  transform().SetLocalScale(engine::Vec3{});
  ShowBall(false);
}

void PlayerControl::StartMove() {
  if (engine::Rigidbody2D* body = rb.Get()) {
    body->SetGravityScale(kMovingGravityScale);
    body->SetSimulated(true);
  }
  GameManager::isStart = true;
  transform().SetLocalScale(engine::Vec3::One());
  ShowBall(true);
}

void PlayerControl::Ready() {
  Stop();
  // Must follow Stop, which sets the scale to zero.
  transform().SetLocalScale(engine::Vec3::One());
  if (onReady) onReady();
}

// Does not check `isReborn`; the caller decides whether protection spares the ball.
void PlayerControl::Death() {
  if (BackManager* music = BackManager::Instance(engine())) music->PlaySound("Fail", 1.0f);
  if (haptics::Haptics* vibration = haptics::HapticsOf(engine())) vibration->PlayFailure();
  Stop();
  Invoke(&PlayerControl::ShowFailView, kFailViewDelay);
}

void PlayerControl::ShowFailView() {
  if (onFailed) onFailed();
  isReborn = true;
  if (const engine::Camera* cam = engine::Camera::main(engine())) {
    // A camera at (10, 2) puts the ball at (8.65, 5.12). The camera's z is copied too, and
    // LateUpdate sets it back to 0.
    const engine::Vec3 c = cam->transform().position();
    transform().SetPosition({c.x + kRebornOffset.x, c.y + kRebornOffset.y, c.z});
  }
}

void PlayerControl::Reborn() {
  gameObject().SetActive(true);
  if (engine::GameObject* shield = protect.Get()) shield->SetActive(true);
  isReborn = true;
  // Ready leaves isStart false, so waiting at the prompt uses up none of these seconds.
  rebornTime = kRebornSeconds;
  Ready();
}

void PlayerControl::DirUpPower(float slopeAngle) {
  if (engine::Rigidbody2D* body = rb.Get()) {
    // A slope of 20 counts as 30 and pushes with 90, 35 gives 105, and 60 counts as 40 and gives
    // 120.
    body->AddForce({0.0f, kSlopePushFactor * std::clamp(slopeAngle, kSlopeMin, kSlopeMax)});
  }
}

void PlayerControl::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (!collision.gameObject().CompareTag("Line")) return;
  isOnLine = true;
  if (haptics::Haptics* vibration = haptics::HapticsOf(engine())) {
    vibration->PlayTransient(kLineHapticIntensity, kLineHapticSharpness);
  }
}

void PlayerControl::OnCollisionExit2D(const engine::Collision2D& collision) {
  if (collision.gameObject().CompareTag("Line")) isOnLine = false;
}

void PlayerControl::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject().CompareTag("End")) Finish(other.gameObject());
}

void PlayerControl::Finish(engine::GameObject& finish) {
  if (BackManager* music = BackManager::Instance(engine())) music->PlaySound("Pass", 1.0f);
  Stop();
  const End* end = finish.GetComponent<End>();
  engine::Transform* flag = end != nullptr ? end->flag.Get() : nullptr;
  if (flag == nullptr) {
    // A finish without its flag would leave the player on an empty screen for good.
    engine::Log::Error("RUN", "the finish has no End flag; opening the level-complete screen at once");
    if (onFinished) onFinished();
    return;
  }
  // Stop has already frozen the ball, so its height can be read once as the target. The callback
  // holds a Ref because the ball may be gone before the slide ends.
  tween::DOMoveY(*flag, transform().position().y, kFlagSlideSeconds)
      .OnComplete([self = engine::Ref<PlayerControl>(this)] {
        PlayerControl* ball = self.Get();
        if (ball != nullptr && ball->onFinished) ball->onFinished();
      });
}

}  // namespace inkroll
