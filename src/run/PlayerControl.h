#pragma once

#include <functional>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteRenderer.h"

namespace inkroll {

// The ball, the object tagged "Player". It cannot steer: it falls under light gravity and
// is pushed along +x while it touches a drawn line. States: waiting (before the first
// touch), moving (StartMove), stopped (death or finish: no physics, scale zero) and ready
// (after a revive: visible, waiting for a touch). Protection (isReborn) overlays them and
// runs out after kRebornSeconds counted only while moving.
//
// The ball's own collider must sit on the ball object: contacts reach the components of
// the object whose collider touched.
class PlayerControl : public engine::Component {
 public:
  static constexpr float kMovingGravityScale = 0.35f;
  static constexpr float kSpinDegreesPerSpeed = -2.0f;  // per physics step, per unit/s
  static constexpr float kMinY = -1.0f;
  static constexpr float kMinX = 0.0f;
  static constexpr float kMaxX = 100000.0f;
  // Past this x the world is shifted back by the same amount, so the ball plays near the
  // origin however long the track: positions keep their precision and the x limit above
  // never holds a run back from its finish. A power of two, so that everything within a
  // factor of two of it moves exactly and the picture does not change by a pixel.
  static constexpr float kWorldShiftAt = 4096.0f;
  static constexpr float kFailViewDelay = 1.0f;
  static constexpr float kRebornSeconds = 3.0f;
  static constexpr float kStepSumTolerance = 1e-4f;  // rounding allowed when steps add up to a second
  static constexpr engine::Vec2 kRebornOffset{-1.35f, 3.12f};  // from the main camera
  static constexpr float kMagnetRadiusPerLevel = 0.05f;
  static constexpr float kFlagSlideSeconds = 1.5f;
  static constexpr float kSlopePushFactor = 3.0f;
  static constexpr float kSlopeMin = 30.0f;
  static constexpr float kSlopeMax = 40.0f;
  static constexpr float kLineHapticIntensity = 0.1f;
  static constexpr float kLineHapticSharpness = 0.1f;
  // Screens wider than this (width / height) get the lower height limit offset.
  static constexpr float kWideScreenRatio = 0.7f;
  static constexpr float kWideScreenOffset = 4.0f;
  static constexpr float kNarrowScreenOffset = 6.0f;
  static constexpr int kSkinsPerTrail = 5;

  engine::Ref<engine::Rigidbody2D> rb;
  float speed = 0.0f;  // the forward force while on a line
  bool isOnLine = false;
  engine::Ref<engine::Transform> bg;  // the background, following the ball's x
  engine::Ref<engine::SpriteRenderer> ballSprite;
  std::vector<engine::SpriteRef> spriteList;               // ball skins (25)
  std::vector<engine::Ref<engine::GameObject>> trailList;  // one per five skins (5)
  engine::Ref<engine::GameObject> protect;                 // the shield while protected
  float rebornTime = 0.0f;                                 // whole seconds of protection left
  bool isReborn = false;                                   // protected: obstacles ignore the ball
  float timer = 0.0f;                                      // toward the next whole second of protection
  engine::Ref<engine::CircleCollider2D> ballCol;
  float offset = 0.0f;  // above the camera's orthographic size: the ball's height limit

  // What the ball tells the screens of the run; the HUD sets these when it starts. A hook
  // left empty is skipped, so the ball plays on in a scene without a HUD.
  std::function<void(float)> onProgress;  // the furthest x reached grew to this
  std::function<void()> onReady;          // stopped on the start prompt again (after a revive)
  std::function<void()> onFailed;         // a second after a death: the fail view is due
  std::function<void()> onFinished;       // the flag has reached the ball: the level is won

  void StartMove();
  void Death();
  void Reborn();
  // One upward push of kSlopePushFactor × the slope clamped to kSlopeMin..kSlopeMax.
  void DirUpPower(float slopeAngle);

 protected:
  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnCollisionExit2D(const engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  void Stop();
  void Ready();
  void ShowFailView();
  void Finish(engine::GameObject& finish);
  void ShowBall(bool shown);
};

}  // namespace inkroll
