#pragma once

#include "platform/engine/core/Color.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/render/Camera.h"
#include "platform/vcam/VirtualCamera.h"
#include "world/GameCamera.h"

namespace inkroll::scenes {

// How a map's camera frames the ball. The lens starts at the game camera's smallest zoom;
// the framing puts the ball 30 % in from the left, so most of the view lies ahead of it.
struct CameraRigLayout {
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
