#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "scenes/art/ArtLibrary.h"
#include "scenes/art/LineArt.h"
#include "scenes/prefabs/LinePrefabs.h"

namespace {

struct Rgb {
  double r = 0, g = 0, b = 0;
};

double Distance(const Rgb& a, const Rgb& b) {
  return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

// The mean colour of a store preview's stroke: its opaque pixels (not the soft shadow
// under it, nor the clear margin), in 0..255.
Rgb StrokeColour(const engine::Image& icon) {
  Rgb sum;
  int count = 0;
  for (std::size_t i = 0; i + 3 < icon.rgba.size(); i += 4) {
    if (icon.rgba[i + 3] < 230) continue;
    sum.r += icon.rgba[i];
    sum.g += icon.rgba[i + 1];
    sum.b += icon.rgba[i + 2];
    ++count;
  }
  if (count == 0) return sum;
  return {sum.r / count, sum.g / count, sum.b / count};
}

// The mean colour a run's line of that skin draws, over its whole length.
Rgb RunColour(const engine::Gradient& colours) {
  constexpr int kSamples = 64;
  Rgb sum;
  for (int i = 0; i < kSamples; ++i) {
    const engine::Color c = colours.Evaluate(static_cast<float>(i) / (kSamples - 1));
    sum.r += static_cast<double>(c.r) * 255.0;
    sum.g += static_cast<double>(c.g) * 255.0;
    sum.b += static_cast<double>(c.b) * 255.0;
  }
  return {sum.r / kSamples, sum.g / kSamples, sum.b / kSamples};
}

// Every line skin draws in the run in the colour its store preview shows: a player who
// picks the hot pink neon line must not get a white one. The preview is the stroke
// textured with the skin's tile; the run's line is a gradient read off the same tile.
class LineSkinColours : public ::testing::TestWithParam<int> {
 protected:
  static inkroll::art::ArtLibrary& Art() {
    static inkroll::art::ArtLibrary library;
    return library;
  }
};

TEST_P(LineSkinColours, RunLineMatchesItsStorePreview) {
  const int skin = GetParam();
  const engine::SpriteRef icon = Art().Get(inkroll::art::LineArt::IconName(skin));
  const engine::SpriteRef tile = Art().Get(inkroll::art::LineArt::SkinName(skin));
  ASSERT_TRUE(icon && icon->image && tile && tile->image);
  const Rgb preview = StrokeColour(*icon->image);
  const Rgb run = RunColour(inkroll::scenes::LineGradient(*tile));
  // About a sixth of the colour cube's grey axis: the shine and the shadowed rims the
  // preview draws move its mean a little, a different hue or a washed-out line far more.
  EXPECT_LT(Distance(preview, run), 45.0)
      << inkroll::art::LineArt::SkinName(skin) << ": the store shows (" << preview.r << ", " << preview.g
      << ", " << preview.b << "), the run draws (" << run.r << ", " << run.g << ", " << run.b << ")";
}

INSTANTIATE_TEST_SUITE_P(EveryLineSkin, LineSkinColours,
                         ::testing::Range(0, inkroll::art::LineArt::kSkinCount), [](const auto& param) {
                           const auto name =
                               inkroll::art::LineArt::SkinNames()[static_cast<std::size_t>(param.param)];
                           return std::to_string(param.param) + "_" + std::string(name);
                         });

}  // namespace
