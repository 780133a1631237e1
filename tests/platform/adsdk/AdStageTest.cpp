#include "platform/adsdk/AdStage.h"

#include <gtest/gtest.h>

namespace {

struct BannerCase {
  int width, height;
  float stripHeight;  // expected, in pixels: 50 for every 320 of the shorter side
};

class BannerStrip : public ::testing::TestWithParam<BannerCase> {};

// The banner runs along the bottom edge at a phone's height for the screen's shorter side:
// a landscape or square window does not give it more of its height than a phone does.
TEST_P(BannerStrip, IsAsTallAsOnAPhoneOfTheShorterSide) {
  const BannerCase c = GetParam();
  const engine::ScreenArea strip = adsdk::AdStage::BannerArea({c.width, c.height});
  EXPECT_FLOAT_EQ(strip.x, 0.0f);
  EXPECT_FLOAT_EQ(strip.y, 0.0f);
  EXPECT_FLOAT_EQ(strip.width, static_cast<float>(c.width));
  EXPECT_FLOAT_EQ(strip.height, c.stripHeight);
}

INSTANTIATE_TEST_SUITE_P(Screens, BannerStrip,
                         ::testing::Values(BannerCase{1080, 1920, 168.75f}, BannerCase{540, 960, 84.375f},
                                           BannerCase{1280, 720, 112.5f}, BannerCase{1000, 1000, 156.25f}));

}  // namespace
