/*
 * Checks the conversion between world positions and screen pixels over several screen sizes, and
 * how the engine picks its main camera. The parameterised fixture builds an engine with one
 * orthographic camera from the current case. The tests then send points through WorldToScreenPoint
 * and ScreenToWorldPoint, first as round trips and then against positions worked out by hand. The
 * selection test builds its own engine and asks for the main camera again after each change of
 * tag, activity or enabled state.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/Engine.h"
#include "platform/engine/render/Camera.h"

namespace {

using engine::Vec3;

struct ConversionCase {
  const char* name;
  int width;
  int height;
  Vec3 cameraAt;
  float size;
};

class CameraConversionTest : public ::testing::TestWithParam<ConversionCase> {
 protected:
  // No frame is stepped between this setup and the test bodies, so the conversions must answer
  // straight from the screen size, position and orthographicSize set here.
  CameraConversionTest() {
    const ConversionCase& c = GetParam();
    e.screen() = {c.width, c.height};
    auto& obj = e.CreateObject("Main Camera");
    obj.transform().SetPosition(c.cameraAt);
    camera = &obj.AddComponent<engine::Camera>();
    camera->orthographicSize = c.size;
  }
  engine::Engine e;
  engine::Camera* camera = nullptr;
};

TEST_P(CameraConversionTest, ScreenToWorldAndBackIsTheIdentity) {
  const ConversionCase& c = GetParam();
  const engine::Camera& cam = *camera;

  for (Vec3 world :
       {Vec3{0, 0, 0}, Vec3{3.25f, -7.5f, 0}, Vec3{-120.0f, 48.0f, 5.0f}, Vec3{0.001f, 1e3f, -2}}) {
    const Vec3 screen = cam.WorldToScreenPoint(world);
    const Vec3 back = cam.ScreenToWorldPoint(screen);
    // The tolerance is relative because float precision is: at y = 1000 it is 1 unit, while below
    // 1 it stays at 0.001.
    EXPECT_NEAR(back.x, world.x, 1e-3f * std::max(1.0f, std::fabs(world.x)));
    EXPECT_NEAR(back.y, world.y, 1e-3f * std::max(1.0f, std::fabs(world.y)));
    EXPECT_NEAR(back.z, world.z, 1e-4f);
  }
  for (Vec3 screen : {Vec3{0, 0, 10}, Vec3{c.width * 1.0f, c.height * 1.0f, 0}, Vec3{17.5f, 803.25f, 3}}) {
    const Vec3 back = cam.WorldToScreenPoint(cam.ScreenToWorldPoint(screen));
    EXPECT_NEAR(back.x, screen.x, 1e-2f);
    EXPECT_NEAR(back.y, screen.y, 1e-2f);
    EXPECT_NEAR(back.z, screen.z, 1e-4f);
  }
}

TEST_P(CameraConversionTest, TheViewSpansTwiceTheSizeInHeightCentredOnTheCamera) {
  const ConversionCase& c = GetParam();
  const engine::Camera& cam = *camera;

  const Vec3 centre = cam.WorldToScreenPoint(c.cameraAt);
  EXPECT_NEAR(centre.x, c.width * 0.5f, 1e-3f);
  EXPECT_NEAR(centre.y, c.height * 0.5f, 1e-3f);
  // The bottom left pixel corner is half a view below and left of the camera; y grows upwards.
  const Vec3 corner = cam.ScreenToWorldPoint({0, 0, 0});
  EXPECT_NEAR(corner.y, c.cameraAt.y - c.size, 1e-3f);
  // Multiplying by the float size first keeps this out of integer division, which would give 0 on
  // these portrait screens. For the phone, 4.8 * 1080 / 1920 puts the corner 2.7 units left of the
  // camera.
  EXPECT_NEAR(corner.x, c.cameraAt.x - c.size * c.width / c.height, 1e-3f);
  const Vec3 top = cam.ScreenToWorldPoint({0, static_cast<float>(c.height), 0});
  EXPECT_NEAR(top.y, c.cameraAt.y + c.size, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraConversionTest,
                         ::testing::Values(ConversionCase{"phone", 1080, 1920, {0, 0, -10}, 4.8f},
                                           ConversionCase{"tallPhone", 1080, 2340, {12.5f, 3.0f, -10}, 12.9f},
                                           ConversionCase{"tablet", 1536, 2048, {-40.0f, 7.0f, -10}, 10.26f},
                                           ConversionCase{"window", 540, 960, {0.3f, -0.7f, 0}, 5.0f}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(CameraMain, PrefersTheCameraTaggedMainCameraThenTheFirstActive) {
  engine::Engine e;
  EXPECT_EQ(engine::Camera::main(e), nullptr);
  auto& first = e.CreateObject("Other").AddComponent<engine::Camera>();
  EXPECT_EQ(engine::Camera::main(e), &first);
  auto& tagged = e.CreateObject("Main");
  tagged.SetTag("MainCamera");
  auto& main = tagged.AddComponent<engine::Camera>();
  EXPECT_EQ(engine::Camera::main(e), &main);
  tagged.SetActive(false);
  EXPECT_EQ(engine::Camera::main(e), &first);
  // Disabling the component counts like deactivating its object: with both cameras out, the answer
  // is null rather than a hidden camera.
  first.SetEnabled(false);
  EXPECT_EQ(engine::Camera::main(e), nullptr);
}

}  // namespace
