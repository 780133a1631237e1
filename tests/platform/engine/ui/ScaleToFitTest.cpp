#include "platform/engine/ui/ScaleToFit.h"

#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"

namespace {

// A panel that must keep a 1040 x 1720 box inside the canvas, on screens whose canvas (1920
// high) is wider or narrower than that box.
struct FitCase {
  int width;
  int height;
  float scale;  // expected
};

class ScaleToFitOnScreens : public ::testing::TestWithParam<FitCase> {};

TEST_P(ScaleToFitOnScreens, ShrinksThePanelOnlyWhereItWouldNotFitAndStillCoversTheScreen) {
  const FitCase c = GetParam();
  ui_test::UiWorld world(c.width, c.height);
  engine::RectTransform& panel = world.Element("Panel", {}, {}, {0, 0}, {1, 1});
  engine::RectTransform& box =
      world.Element("Box", {}, {1000, 1560}, {0.5f, 0.5f}, {0.5f, 0.5f}, &panel.gameObject());
  panel.gameObject().AddComponent<engine::ScaleToFit>().fitSize = {1040.0f, 1720.0f};
  world.runner.Step();
  EXPECT_NEAR(panel.transform().localScale().x, c.scale, 1e-3f);
  // The panel still covers the whole screen, so its shade keeps every press off what lies beneath.
  const auto corners = panel.ScreenCorners();
  EXPECT_NEAR(corners[0].x, 0.0f, 0.5f);
  EXPECT_NEAR(corners[0].y, 0.0f, 0.5f);
  EXPECT_NEAR(corners[2].x, static_cast<float>(c.width), 0.5f);
  EXPECT_NEAR(corners[2].y, static_cast<float>(c.height), 0.5f);
  // And the box inside it stays on the screen, centred.
  const auto inner = box.ScreenCorners();
  EXPECT_GE(inner[0].x, 0.0f);
  EXPECT_LE(inner[2].x, static_cast<float>(c.width));
  EXPECT_NEAR(inner[0].x + inner[2].x, static_cast<float>(c.width), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScaleToFitOnScreens,
                         ::testing::Values(FitCase{1080, 1920, 1.0f},    // 1080 wide: fits
                                           FitCase{1080, 2340, 0.852f},  // 886 wide: 886 / 1040
                                           FitCase{720, 1600, 0.831f},   // 864 wide
                                           FitCase{1280, 720, 1.0f},     // landscape: fits
                                           FitCase{1000, 1000, 1.0f}),   // square: fits
                         [](const auto& param) {
                           return std::to_string(param.param.width) + "x" +
                                  std::to_string(param.param.height);
                         });

}  // namespace
