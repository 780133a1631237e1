/*
 * Zooms the virtual camera with the ball's height and shakes it on request. Start derives the zoom
 * limit from the screen's shape, Update writes the unclamped lens size and the framing, and
 * LateUpdate clamps the size, so it must run after Update.
 */
#include "world/GameCamera.h"

#include <algorithm>

#include "platform/engine/render/Camera.h"
#include "platform/tween/TransformTweens.h"
#include "run/GameManager.h"

namespace inkroll {
namespace {

// Screens narrower than this keep the reference screen's visible width.
constexpr float kNarrowScreenRatio = 0.7f;
constexpr float kZoomLimitFactor = 1.35f;
// The lens follows the ball's height: ball y + 4.8 − 6.
constexpr float kLensBelowBall = 6.0f - GameCamera::kMinOrthographicSize;
constexpr float kShakeSeconds = 0.2f;

}  // namespace

void GameCamera::Start() {
  screenHeight = static_cast<float>(engine().screen().height);
  screenWidth = static_cast<float>(engine().screen().width);
  fact_aspect_ratio = screenWidth / screenHeight;
  virtualCamera = gameObject().GetComponent<vcam::VirtualCamera>();
  // Visible width is proportional to size times aspect ratio, so a screen with half the reference
  // ratio needs twice the size.
  const float d = fact_aspect_ratio < kNarrowScreenRatio
                      ? orthographicsize * init_aspect_ratio / fact_aspect_ratio
                      : orthographicsize - 2.0f;
  maxOrthographicSize = d * kZoomLimitFactor;
}

void GameCamera::Update() {
  vcam::VirtualCamera* cam = virtualCamera.Get();
  if (cam == nullptr) return;
  const GameManager* run = GameManager::Instance(engine());
  if (const engine::GameObject* ball = run != nullptr ? run->player.Get() : nullptr) {
    // A ball at y = 8 gives a size of 6.8.
    cam->lens.orthographicSize = ball->transform().position().y - kLensBelowBall;
  }
  if (auto* framing = gameObject().GetComponent<vcam::FramingTransposer>()) {
    const engine::Camera* main = engine::Camera::main(engine());
    const float shown = main != nullptr ? main->orthographicSize : kMinOrthographicSize;
    // Moves the framing with the main camera's zoom: 0.2 at the minimum size, 0.3 two units above
    // it.
    framing->screenY = (shown - kMinOrthographicSize) / 20.0f + 0.2f;
  }
}

void GameCamera::LateUpdate() {
  if (vcam::VirtualCamera* cam = virtualCamera.Get()) {
    cam->lens.orthographicSize =
        std::clamp(cam->lens.orthographicSize, kMinOrthographicSize, maxOrthographicSize);
  }
}

void GameCamera::Shake() {
  if (!_isCanShake) return;
  // Blocks overlapping shakes until the tween's completion sets the flag again.
  _isCanShake = false;
  const engine::Vec2 r = engine().random().InsideUnitCircle();
  tween::DOShakePosition(transform(), kShakeSeconds, {r.x * 0.5f, r.y * 0.5f, 0.0f}, 10, 90.0f, false, true)
      .OnComplete([this] { _isCanShake = true; });
}

}  // namespace inkroll
