#pragma once

#include "platform/engine/core/Color.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/render/Camera.h"
#include "platform/vcam/VirtualCamera.h"
#include "world/GameCamera.h"

namespace inkroll::scenes {

// How a map's camera frames the ball. The lens starts at the game camera's smallest zoom;
// the framing puts the ball 30 % in from the left, so most of the view lies ahead of it, and
// measures its height down the view below the HUD's top bar (300 of the canvas's 1920 units
// on every screen, data/ui/hud.ui): measured from the screen's top, the ball sat 0.4 units
// under the bar and whatever came from above it was hidden there.
struct CameraRigLayout {
  static constexpr float kTopBarShare = 300.0f / 1920.0f;
  static constexpr float kStartOrthographicSize = GameCamera::kMinOrthographicSize;
  static constexpr float kBallScreenX = 0.3f;
  static constexpr float kXDamping = 0.0f;  // the ball never slides across the screen
  static constexpr float kYDamping = 0.35f;
  static constexpr float kCameraZ = -10.0f;
};

struct CameraRigObjects {
  engine::Camera& camera;              // "Main Camera", tagged "MainCamera"
  vcam::VirtualCamera& virtualCamera;  // "CM vcam", following `ball`
  GameCamera& gameCamera;
};

// The main camera and the virtual camera that follows the ball and zooms with its height.
CameraRigObjects BuildCameraRig(engine::Engine& engine, engine::GameObject& ball, engine::Color background);

}  // namespace inkroll::scenes
