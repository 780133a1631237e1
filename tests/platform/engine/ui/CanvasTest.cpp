/*
 * Checks the size of the UI canvas in its own units, and that elements inside it move when the
 * screen changes shape. Each test builds a UiWorld with a screen size, steps the runner so that
 * layout runs, then compares canvas units with screen pixels. The link between the two is the
 * scale factor, screen height / 1920, so height is fixed in units and width varies.
 */
#include "platform/engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include "UiFixture.h"

namespace {

struct ScreenCase {
  int width;
  int height;
  // Expected width in units, width * 1920 / height: 1080 x 2340 gives 1080 * 1920 / 2340 =
  // 886.1538.
  float canvasWidth;
};

class CanvasShape : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(CanvasShape, IsAlways1920HighAndFollowsTheScreenWidth) {
  const ScreenCase c = GetParam();
  ui_test::UiWorld world(c.width, c.height);
  world.runner.Step();
  auto& canvas = *world.canvas->GetComponent<engine::Canvas>();
  EXPECT_NEAR(canvas.size().x, c.canvasWidth, 0.05f);
  EXPECT_FLOAT_EQ(canvas.size().y, 1920.0f);
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), static_cast<float>(c.height) / 1920.0f);

  // The canvas rectangle covers the screen exactly.
  const auto corners = engine::RectTransform::Of(*world.canvas).ScreenCorners();
  // Corner 0 is the bottom left and corner 2 the top right, so these two fix the whole rectangle.
  EXPECT_NEAR(corners[0].x, 0.0f, 1e-3f);
  EXPECT_NEAR(corners[0].y, 0.0f, 1e-3f);
  EXPECT_NEAR(corners[2].x, static_cast<float>(c.width), 1e-2f);
  EXPECT_NEAR(corners[2].y, static_cast<float>(c.height), 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasShape,
                         ::testing::Values(ScreenCase{1080, 1920, 1080.0f},      // 9:16
                                           ScreenCase{540, 960, 1080.0f},        // 9:16, smaller
                                           ScreenCase{1080, 2340, 886.1538f},    // tall phone
                                           ScreenCase{1440, 3200, 864.0f},       // taller still
                                           ScreenCase{1536, 2048, 1440.0f},      // tablet, 3:4
                                           ScreenCase{1920, 1080, 3413.3333f}),  // on its side
                         [](const auto& testCase) {
                           // Becomes part of the test's name, such as 1080x2340; the names must
                           // differ within the suite.
                           return std::to_string(testCase.param.width) + "x" +
                                  std::to_string(testCase.param.height);
                         });

TEST(Canvas, RefitsWhenTheScreenChangesAndKeepsRightAnchoredElementsInside) {
  ui_test::UiWorld world(1080, 1920);
  // A tip 50 units inside the right edge, like the obstacle warnings.
  auto& tip = world.Element("Tip", {-50, 0}, {40, 40}, {1, 0.5f}, {1, 0.5f});
  world.runner.Step();
  // The tip's centre is 50 units in from the edge and half its width is 20, so its left side is at
  // 1010 when a unit is a pixel.
  EXPECT_NEAR(tip.ScreenCorners()[0].x, 1080.0f - 50.0f - 20.0f, 1e-2f);

  world.SetScreen(1080, 2340);
  const float scale = 2340.0f / 1920.0f;
  // The same 70 units are now 70 * 1.21875 = 85.3 pixels, which puts the left side near 994.7.
  EXPECT_NEAR(tip.ScreenCorners()[0].x, 1080.0f - 70.0f * scale, 1e-2f);
  EXPECT_EQ(tip.anchoredPosition(), (engine::Vec2{-50, 0}));
}

TEST(Canvas, AZeroSizedScreenKeepsTheReferenceShape) {
  // With no height the scale would be 0 and the width a division by it, so the canvas is expected
  // to stay 1080 units wide.
  ui_test::UiWorld world(0, 0);
  world.runner.Step();
  EXPECT_FLOAT_EQ(world.canvas->GetComponent<engine::Canvas>()->size().x, 1080.0f);
}

}  // namespace
