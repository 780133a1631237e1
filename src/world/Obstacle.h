#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"

namespace inkroll {

class PlayerControl;

// A deadly thing on the track. It kills the ball on a new contact unless the ball is
// protected, and on a lasting contact only while the run is under way. While its tip is
// tracked (isShow) it keeps the tip at the screen's right edge, level with itself, growing
// as it comes close; once the ball is within kTipDropDistance the tip goes for good.
//
// Cost: an obstacle whose tip is gone (every one behind the ball) does one flag test a frame.
class Obstacle : public engine::Component {
 public:
  // The tip is dropped once the obstacle is this close ahead of the ball, or behind it.
  static constexpr float kTipDropDistance = 4.0f;
  // Canvas units between the tip and the canvas's right edge.
  static constexpr float kTipInset = 50.0f;
  // Scale = |kTipScaleCentre − d| × kTipScalePerUnit, clamped to kTipScaleMin..kTipScaleMax.
  static constexpr float kTipScaleCentre = 15.0f;
  static constexpr float kTipScalePerUnit = 0.2f;
  static constexpr float kTipScaleMin = 1.0f;
  static constexpr float kTipScaleMax = 2.5f;
  // An obstacle further right than the finish less this is removed at once.
  static constexpr float kFinishMargin = 3.0f;

  bool isGround = false;  // set in the template: such an obstacle never tracks a tip
  engine::Ref<engine::Transform> tips;
  bool isShow = true;  // the tip is tracked; once false it stays false

  // Attaches the tip (nullptr: none), shows the obstacle and its tip (a ground obstacle's
  // tip stays hidden), then Hide; a tip still tracked is placed at once.
  void Init(engine::Transform* newTips);
  // Removes the obstacle and its tip when it lies beyond distance − kFinishMargin.
  void Hide();
  // Places and scales the tip, or drops it once the ball is close.
  void TipsPosition();

  // The tip's scale for an obstacle d units ahead of the ball.
  static float TipScale(float d);

 protected:
  void Update() override;
  // The tip is the obstacle's own: it goes with it.
  void OnDestroy() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnCollisionStay2D(const engine::Collision2D& collision) override;

 private:
  void DropTip();
  void Kill(const engine::Collision2D& collision);
};

}  // namespace inkroll
