/*
 * Checks the game camera in two ways: how its zoom follows the ball's height up to a limit set by
 * the screen's shape, and how it guards a running shake against a second one. The zoom is read on
 * the virtual camera's lens and on the engine camera, so the whole path from ball to picture is
 * covered.
 */
#include "world/GameCamera.h"

#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "platform/engine/render/Camera.h"
#include "platform/tween/TweenSystem.h"
#include "platform/vcam/VirtualCameraSystem.h"

namespace {

struct ScreenCase {
  int width;
  int height;
  float maxSize;
};

class GameCameraLimits : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(GameCameraLimits, ZoomsWithTheBallWithinTheScreensLimit) {
  const auto c = GetParam();
  engine::Engine e;
  e.screen() = {c.width, c.height};
  vcam::InstallVirtualCameras(e);
  engine::HeadlessRunner runner(e);
  auto& mainCam = e.CreateObject("Main Camera");
  mainCam.SetTag("MainCamera");
  auto& camera = mainCam.AddComponent<engine::Camera>();
  auto& ball = e.CreateObject("Ball");
  ball.SetTag("Player");
  auto& gm = e.CreateObject("GameManager").AddComponent<inkroll::GameManager>();
  auto& rig = e.CreateObject("CM vcam");
  auto& vcam = rig.AddComponent<vcam::VirtualCamera>();
  vcam.SetFollow(&ball);
  auto& framing = rig.AddComponent<vcam::FramingTransposer>();
  auto& gc = rig.AddComponent<inkroll::GameCamera>();
  runner.Step();
  // The ball has to be known to the game manager, or the heights set below would test nothing.
  ASSERT_EQ(gm.player.Get(), &ball);
  EXPECT_NEAR(gc.maxOrthographicSize, c.maxSize, 0.01f);

  // Height 6 gives the size 4.8 and the base screenY of 0.2.
  ball.transform().SetPosition({0, 6, 0});
  runner.Step(2);
  EXPECT_FLOAT_EQ(vcam.lens.orthographicSize, 4.8f);
  EXPECT_FLOAT_EQ(camera.orthographicSize, 4.8f);
  EXPECT_FLOAT_EQ(framing.screenY, 0.2f);

  // Two units higher gives two more of size, 6.8, and screenY rises by a twentieth of that: 2 / 20
  // + 0.2 = 0.3.
  ball.transform().SetPosition({0, 8, 0});
  runner.Step(2);
  EXPECT_NEAR(camera.orthographicSize, 6.8f, 1e-4f);
  EXPECT_NEAR(framing.screenY, (6.8f - 4.8f) / 20.0f + 0.2f, 1e-4f);

  // Far above the range, the size stops at the screen's limit.
  ball.transform().SetPosition({0, 100, 0});
  runner.Step(2);
  EXPECT_NEAR(camera.orthographicSize, c.maxSize, 0.01f);
}

// A taller shape allows a larger size: height over width is about 1.78, 2.17 and 1.33 here, for
// limits of 12.90, 15.72 and 10.26.
INSTANTIATE_TEST_SUITE_P(Screens, GameCameraLimits,
                         ::testing::Values(ScreenCase{1080, 1920, 12.90f}, ScreenCase{1080, 2340, 15.72f},
                                           ScreenCase{1536, 2048, 10.26f}));

}  // namespace

namespace {

TEST(GameCameraShake, SecondShakeWithinTheFirstIsIgnored) {
  engine::Engine e;
  engine::HeadlessRunner runner(e);
  tween::InstallTweens(e);
  auto& rig = e.CreateObject("CM vcam");
  auto& gc = rig.AddComponent<inkroll::GameCamera>();
  runner.Step();
  gc.Shake();
  EXPECT_FALSE(gc._isCanShake);
  runner.StepSeconds(0.1f);
  gc.Shake();  // ignored: the first is still running
  // This ends 0.25 seconds after the first call but only 0.15 after the second.
  runner.StepSeconds(0.15f);
  EXPECT_TRUE(gc._isCanShake);
  EXPECT_NEAR(rig.transform().localPosition().x, 0.0f, 1e-4f);  // it ends where it started
  EXPECT_NEAR(rig.transform().localPosition().y, 0.0f, 1e-4f);
}

}  // namespace
