#include <gtest/gtest.h>

#include "platform/engine/core/Engine.h"
#include "platform/engine/harness/HeadlessRunner.h"
#include "platform/engine/render/Camera.h"
#include "platform/vcam/FramingTransposer.h"
#include "platform/vcam/VirtualCamera.h"
#include "platform/vcam/VirtualCameraSystem.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// A main camera, a target and a virtual camera with framing that follows it.
class VirtualCameraTest : public ::testing::Test {
 protected:
  VirtualCameraTest() : runner(engine) {
    vcam::InstallVirtualCameras(engine);
    engine.screen() = {1080, 1920};
    auto& cam = engine.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 0, -10});
    camera = &cam.AddComponent<engine::Camera>();
    target = &engine.CreateObject("Ball");
    auto& rig = engine.CreateObject("Virtual Camera");
    virtualCamera = &rig.AddComponent<vcam::VirtualCamera>();
    virtualCamera->SetFollow(target);
    framing = &rig.AddComponent<vcam::FramingTransposer>();
  }

  // Where the target shows, as a share of the screen height from the top edge.
  float TargetFromTop() const {
    const Vec3 p = camera->WorldToScreenPoint(target->transform().position());
    return 1.0f - p.y / static_cast<float>(engine.screen().height);
  }
  float TargetFromLeft() const {
    return camera->WorldToScreenPoint(target->transform().position()).x /
           static_cast<float>(engine.screen().width);
  }

  engine::Engine engine;
  engine::HeadlessRunner runner;
  engine::Camera* camera = nullptr;
  engine::GameObject* target = nullptr;
  vcam::VirtualCamera* virtualCamera = nullptr;
  vcam::FramingTransposer* framing = nullptr;
};

struct FramingCase {
  float screenX;
  float screenY;
  float lens;
  int width;
  int height;
  float topInset = 0.0f;  // share of the screen covered at the top
  float fromTop = -1.0f;  // where the target shows, from the screen's top; screenY if < 0
};

class FramingFractionTest : public VirtualCameraTest, public ::testing::WithParamInterface<FramingCase> {};

TEST_P(FramingFractionTest, HoldsTheTargetAtItsFramingFraction) {
  const FramingCase& c = GetParam();
  engine.screen() = {c.width, c.height};
  framing->screenX = c.screenX;
  framing->screenY = c.screenY;
  framing->screenTopInset = c.topInset;
  const float fromTop = c.fromTop >= 0.0f ? c.fromTop : c.screenY;
  framing->xDamping = 0.5f;
  framing->yDamping = 1.0f;
  virtualCamera->lens.orthographicSize = c.lens;
  target->transform().SetPosition({3.0f, 7.0f, 0.0f});
  runner.Step();  // the first frame places the camera exactly
  EXPECT_NEAR(TargetFromTop(), fromTop, 1e-4f);
  EXPECT_NEAR(TargetFromLeft(), c.screenX, 1e-4f);
  EXPECT_FLOAT_EQ(camera->orthographicSize, c.lens);
  EXPECT_FLOAT_EQ(camera->transform().position().z, -10.0f);  // the camera keeps its depth

  // A moving target: the damped camera lags, then settles back on the fraction.
  for (int i = 0; i < 30; ++i) {
    target->transform().Translate({0.2f, 0.1f, 0.0f});
    runner.Step();
  }
  EXPECT_GT(std::fabs(TargetFromTop() - fromTop), 1e-3f);
  runner.StepSeconds(2.0f);
  EXPECT_NEAR(TargetFromTop(), fromTop, 2e-3f);
  EXPECT_NEAR(TargetFromLeft(), c.screenX, 2e-3f);
}

INSTANTIATE_TEST_SUITE_P(Fractions, FramingFractionTest,
                         ::testing::Values(FramingCase{0.5f, 0.2f, 4.8f, 1080, 1920},
                                           FramingCase{0.3f, 0.605f, 12.9f, 1080, 1920},
                                           FramingCase{0.5f, 0.5f, 6.0f, 1536, 2048},
                                           FramingCase{0.8f, 0.9f, 10.0f, 540, 960},
                                           // Measured down the part below a bar covering the
                                           // top quarter: 0.25 + 0.2 x 0.75.
                                           FramingCase{0.3f, 0.2f, 4.8f, 1080, 1920, 0.25f, 0.4f},
                                           FramingCase{0.5f, 1.0f, 6.0f, 1080, 1920, 0.25f, 1.0f}));

TEST_F(VirtualCameraTest, DampingClosesNinetyNinePercentOfTheGapInTheDampingTime) {
  framing->screenY = 0.5f;
  framing->yDamping = 1.0f;
  runner.Step();
  const float start = camera->transform().position().y;
  target->transform().SetPosition({0, 10, 0});
  runner.StepSeconds(1.0f);
  EXPECT_NEAR(camera->transform().position().y - start, 9.9f, 0.05f);
}

TEST_F(VirtualCameraTest, TheDeadZoneLetsTheTargetMoveWithoutTheCamera) {
  framing->deadZoneHeight = 0.5f;  // a quarter of the view above and below the point
  framing->yDamping = 0.0f;
  virtualCamera->lens.orthographicSize = 4.0f;
  runner.Step();
  const float start = camera->transform().position().y;
  target->transform().SetPosition({0, 1.9f, 0});
  runner.Step();
  EXPECT_FLOAT_EQ(camera->transform().position().y, start);
  target->transform().SetPosition({0, 3.0f, 0});
  runner.Step();
  EXPECT_NEAR(camera->transform().position().y, start + 1.0f, 1e-4f);  // to the zone's edge
}

// Records the main camera's size in Update and writes a new lens size in the same Update.
class LensWriter : public engine::Component {
 public:
  vcam::VirtualCamera* rig = nullptr;
  std::vector<float> seen;
  float next = 5.0f;

 protected:
  void Update() override {
    seen.push_back(engine::Camera::main(engine())->orthographicSize);
    rig->lens.orthographicSize = next;
    next += 1.0f;
  }
};

TEST_F(VirtualCameraTest, ALensSizeWrittenInAFrameIsWhatTheMainCameraShowsNextFrame) {
  auto& writer = engine.CreateObject("Writer").AddComponent<LensWriter>();
  writer.rig = virtualCamera;
  camera->orthographicSize = 1.0f;
  runner.Step(4);
  // Frame 1 sees the scene's own size; every later frame sees what the frame before wrote.
  EXPECT_EQ(writer.seen, (std::vector<float>{1.0f, 5.0f, 6.0f, 7.0f}));
  EXPECT_FLOAT_EQ(camera->orthographicSize, 8.0f);  // and the last frame drew with its own write
}

TEST_F(VirtualCameraTest, TheHighestPriorityActiveVirtualCameraIsLiveAndCutsIn) {
  auto& other = engine.CreateObject("Overview");
  other.transform().SetPosition({50, 60, 0});
  auto& overview = other.AddComponent<vcam::VirtualCamera>();
  overview.priority = 20;
  overview.lens.orthographicSize = 20.0f;
  runner.Step();
  EXPECT_EQ(vcam::VirtualCameraSystem::Live(engine), &overview);
  EXPECT_FLOAT_EQ(camera->transform().position().x, 50.0f);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 20.0f);

  framing->yDamping = 5.0f;  // slow, yet the switch cuts instead of gliding
  target->transform().SetPosition({0, 3, 0});
  other.SetActive(false);
  runner.Step();
  EXPECT_EQ(vcam::VirtualCameraSystem::Live(engine), virtualCamera);
  EXPECT_NEAR(TargetFromTop(), framing->screenY, 1e-4f);
}

TEST_F(VirtualCameraTest, WithoutATargetOrAMainCameraNothingBreaks) {
  virtualCamera->transform().SetPosition({4, 5, 0});
  virtualCamera->follow.Reset();
  runner.Step();
  EXPECT_FLOAT_EQ(camera->transform().position().x, 4.0f);  // the rig's own pose
  engine.Destroy(*target);
  virtualCamera->SetFollow(target);
  runner.Step(2);
  EXPECT_EQ(virtualCamera->follow.Get(), nullptr);
  engine.Destroy(camera->gameObject());
  runner.Step(2);
  SUCCEED();
}

}  // namespace
