#include "app/WindowFit.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowFit, APhoneShapedWindowShrinksInItsProportionsToFitTheDisplay) {
  struct Case {
    app::WindowSize usable;
    app::WindowSize expected;
  };
  const Case cases[] = {
      {{1366, 740}, {374, 666}},   // a laptop's 1366 x 768 less its panel
      {{1920, 1050}, {531, 945}},  // 1080p: the height is what limits
      {{2560, 1400}, {540, 960}},  // room enough: as preferred
      {{500, 2000}, {450, 800}},   // a tall narrow display: the width limits
      {{0, 0}, {540, 960}},        // no area reported
  };
  for (const Case& c : cases) {
    const app::WindowSize fitted = app::FitWindow({540, 960}, c.usable);
    EXPECT_EQ(fitted.width, c.expected.width) << c.usable.width << "x" << c.usable.height;
    EXPECT_EQ(fitted.height, c.expected.height) << c.usable.width << "x" << c.usable.height;
  }
}

}  // namespace
