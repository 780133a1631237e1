/*
 * Builds the camera that renders and a separate virtual camera that follows the ball, and returns
 * references to their components. Both start from the ball's current position with the same lens
 * size, so the ball must already stand at its start.
 */
#include "scenes/prefabs/CameraRig.h"

#include "platform/vcam/FramingTransposer.h"

namespace inkroll::scenes {

CameraRigObjects BuildCameraRig(engine::Engine& engine, engine::GameObject& ball, engine::Color background) {
  engine::GameObject& main = engine.CreateObject("Main Camera");
  main.SetTag("MainCamera");
  // Only x and y come from the ball; the fixed z keeps the camera off the ball's plane.
  main.transform().SetPosition(
      {ball.transform().position().x, ball.transform().position().y, CameraRigLayout::kCameraZ});
  auto& camera = main.AddComponent<engine::Camera>();
  camera.orthographicSize = CameraRigLayout::kStartOrthographicSize;
  camera.backgroundColor = background;

  engine::GameObject& rig = engine.CreateObject("CM vcam");
  // Copies the main camera's position, z included, so the two agree before any following begins.
  rig.transform().SetPosition(main.transform().position());
  auto& vcam = rig.AddComponent<vcam::VirtualCamera>();
  vcam.lens.orthographicSize = CameraRigLayout::kStartOrthographicSize;
  vcam.SetFollow(&ball);
  auto& framing = rig.AddComponent<vcam::FramingTransposer>();
  framing.screenX = CameraRigLayout::kBallScreenX;
  framing.screenY = 0.2f;
  framing.screenTopInset = CameraRigLayout::kTopBarShare;
  framing.xDamping = CameraRigLayout::kXDamping;
  framing.yDamping = CameraRigLayout::kYDamping;
  auto& gameCamera = rig.AddComponent<GameCamera>();
  return {camera, vcam, gameCamera};
}

}  // namespace inkroll::scenes
