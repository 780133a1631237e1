#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/Vec3.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/tween/Handle.h"

namespace inkroll {

// The companion. Waiting, it shows `gift`; when the ball touches it, it shows `fly`,
// follows the ball and adds kSpeedBonus to the ball's push. kFollowSeconds later it fades
// out over kFadeSeconds; then the ball's push is back to the map's (unless another
// companion still follows it: each boost lasts its own six seconds) and the companion goes
// back to the pool under its own name. Every pickup counts one collected prop.
class Friend : public engine::Component {
 public:
  static constexpr float kSpeedBonus = 2.0f;
  static constexpr float kFollowSeconds = 5.0f;
  static constexpr float kFadeSeconds = 1.0f;
  static constexpr float kSoundVolume = 0.3f;
  // It moves only while further than this from the ball.
  static constexpr float kFollowSlack = 1.0f;

  engine::Vec3 offset{};  // where it settles relative to the ball
  engine::Ref<engine::Transform> player;
  float smooth = 2.5f;  // follow rate per second
  engine::SpriteRef gift;
  engine::SpriteRef fly;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  bool isFollow = false;

  // Starts the fade-out; scheduled kFollowSeconds after a pickup.
  void Hide();
  // One step of the follow movement.
  void SmothFlow();

 protected:
  void OnEnable() override;
  void LateUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  // Alpha of the picture toward `alpha` over kFadeSeconds.
  tween::Handle Fade(float alpha);
  void GoBack();
  // Whether a companion other than this one is following `ball`.
  bool AnotherFollows(const engine::Transform& ball) const;

  tween::Handle fade_;
};

}  // namespace inkroll
