/*
 * Checks the drawn pictures through the art library: that the names exist, that each gives a
 * usable sprite, and that the pixels have the properties the game relies on, such as round balls,
 * distinct skins and tiles without a seam. Most tests read one shared library, so a sprite fetched
 * in one test may already have been made by another. Alpha and ColumnDifference read the raw
 * pixels, and ExpectSeamless builds on the latter to judge the repeating tiles. The installation
 * test makes an engine of its own.
 */
#include "scenes/art/ArtLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "SharedArtLibrary.h"
#include "platform/engine/core/Engine.h"
#include "scenes/art/BallArt.h"
#include "scenes/art/IconArt.h"
#include "scenes/art/LineArt.h"
#include "scenes/art/MapArt.h"
#include "support/LogCapture.h"

namespace inkroll::art {
namespace {

ArtLibrary& Library() {
  return SharedArtLibrary();
}

// Pixels lie row by row with four channels each, alpha last. In an image 64 wide, the alpha at (2,
// 1) is at (1 * 64 + 2) * 4 + 3 = 267. Nothing checks the range, so callers must keep x and y
// inside the image.
int Alpha(const engine::Image& img, int x, int y) {
  return img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4 + 3];
}

// Mean absolute difference of all four channels between two columns.
double ColumnDifference(const engine::Image& img, int a, int b) {
  double sum = 0;
  for (int y = 0; y < img.height; ++y) {
    for (int k = 0; k < 4; ++k) {
      sum += std::abs(img.rgba[(static_cast<std::size_t>(y) * img.width + a) * 4 + k] -
                      img.rgba[(static_cast<std::size_t>(y) * img.width + b) * 4 + k]);
    }
  }
  // Dividing by rows times channels makes images of different heights comparable: two columns that
  // differ by 10 in one channel of every row give 10 / 4 = 2.5.
  return sum / (img.height * 4.0);
}

TEST(ArtLibrary, EveryRecipeDrawsAVisibleSpriteUnderItsName) {
  for (const std::string& name : Library().Names()) {
    SCOPED_TRACE(name);
    const engine::SpriteRef sprite = Library().Get(name);
    // An assertion rather than an expectation, because the lines below dereference both; a failure
    // ends the test for the remaining names as well.
    ASSERT_TRUE(sprite && sprite->image);
    EXPECT_EQ(sprite->name, name);
    EXPECT_FALSE(sprite->image->empty());
    EXPECT_GT(sprite->pixelsPerUnit, 0.0f);
    EXPECT_TRUE(sprite->pivot.x >= 0 && sprite->pivot.x <= 1 && sprite->pivot.y >= 0 && sprite->pivot.y <= 1);
    bool visible = false;
    // Looks at the alpha channel alone, from index 3 in steps of 4, and stops at the first pixel
    // that is not fully transparent.
    for (std::size_t i = 3; i < sprite->image->rgba.size() && !visible; i += 4)
      visible = sprite->image->rgba[i] > 0;
    EXPECT_TRUE(visible) << "a sprite that draws nothing";
  }
}

TEST(ArtLibrary, NamesTheGameAsksForExist) {
  std::vector<std::string> required = {"English",
                                       "Chinese",
                                       "Arabic",
                                       "ui/tip",
                                       "pickup/gift",
                                       "companion/wait",
                                       "companion/fly",
                                       "finish/flag",
                                       "finish/pole",
                                       "finish/cloth",
                                       "coin/gold",
                                       "coin/pile",
                                       "ui/heart_full",
                                       "ui/heart_empty",
                                       "ui/star_lit",
                                       "ui/star_unlit",
                                       "obstacle/saw",
                                       "obstacle/windmill",
                                       "particle/parachute",
                                       "ui/finger",
                                       "ui/panel",
                                       "ui/slider_track",
                                       "ui/slider_fill",
                                       "ui/progress_back",
                                       "ui/progress_fill",
                                       "ui/close",
                                       "ui/spinner",
                                       "ball/shield"};
  for (int i = 0; i < BallArt::kSkinCount; ++i) required.push_back(BallArt::SkinName(i));
  for (int i = 0; i < LineArt::kSkinCount; ++i) {
    required.push_back(LineArt::SkinName(i));
    required.push_back(LineArt::IconName(i));
  }
  // Maps count from 1, while the skins above count from 0.
  for (int m = 1; m <= MapArt::kMapCount; ++m) {
    const std::string prefix = "map" + std::to_string(m) + "/";
    for (const char* part :
         {"sky", "back", "ground", "spikeball", "spikeblock", "creature", "groundspikes"}) {
      required.push_back(prefix + part);
    }
    required.push_back(MapArt::SkyBodyName(m));
  }
  for (std::string_view icon : IconArt::kIcons) {
    required.push_back("icon/" + std::string(icon));
    required.push_back("button/" + std::string(icon));
  }
  // Expectations do not stop the loop, so one run reports every absent name.
  for (const std::string& name : required) EXPECT_TRUE(Library().Has(name)) << name;
}

TEST(ArtLibrary, ASpriteIsDrawnOnceAndShared) {
  EXPECT_EQ(Library().Get("ball/smile"), Library().Get("ball/smile"));
}

TEST(ArtLibrary, AnUnknownNameShowsTheMissingMarkerAndLogsOnce) {
  // The library is shared and logs an unknown name once, so no other test may ask for this name
  // first: the count below would then be 0.
  testing_support::LogCapture log;
  const engine::SpriteRef first = Library().Get("ball/no-such-skin");
  const engine::SpriteRef again = Library().Get("ball/no-such-skin");
  ASSERT_TRUE(first && first->image);
  EXPECT_EQ(first->name, ArtLibrary::kMissingName);
  EXPECT_EQ(first, again);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains("ball/no-such-skin"));
}

TEST(ArtLibrary, BallsAreRoundAndCentredOnTheirPivot) {
  for (int i = 0; i < BallArt::kSkinCount; ++i) {
    SCOPED_TRACE(BallArt::SkinName(i));
    const engine::Image& img = *Library().Get(BallArt::SkinName(i))->image;
    // The centre is taken from the width and used for both axes, so a skin has to be square.
    const int c = img.width / 2, r = static_cast<int>(BallArt::kBodyRadius);
    EXPECT_EQ(Alpha(img, c, c), 255);
    // Four points three pixels inside the rim, left, right, top and bottom, must be opaque;
    // together with the clear corners below they tell a disc from a filled square.
    for (auto [x, y] : {std::pair{c - r + 3, c}, std::pair{c + r - 3, c}, std::pair{c, c - r + 3},
                        std::pair{c, c + r - 3}}) {
      EXPECT_EQ(Alpha(img, x, y), 255) << "edge of the disc at " << x << "," << y;
    }
    EXPECT_EQ(Alpha(img, 2, 2), 0);
    EXPECT_EQ(Alpha(img, img.width - 3, img.height - 3), 0);
  }
  EXPECT_NEAR(Library().Get(BallArt::SkinName(0))->worldSize().x, 0.64f, 1e-4f);
}

TEST(ArtLibrary, EveryBallSkinDiffersFromEveryOther) {
  std::vector<engine::SpriteRef> balls;
  for (int i = 0; i < BallArt::kSkinCount; ++i) balls.push_back(Library().Get(BallArt::SkinName(i)));
  for (std::size_t a = 0; a < balls.size(); ++a) {
    // Starting at a + 1 compares each pair once and never a skin with itself.
    for (std::size_t b = a + 1; b < balls.size(); ++b) {
      const auto& x = balls[a]->image->rgba;
      const auto& y = balls[b]->image->rgba;
      double diff = 0;
      // The index runs over the first image's length and is used on both, so all skins must have
      // the same pixel size.
      for (std::size_t k = 0; k < x.size(); ++k) diff += std::abs(x[k] - y[k]);
      // Mean difference per channel over the whole square; two recolours of one pattern
      // would stay far below this.
      EXPECT_GT(diff / x.size(), 12.0) << balls[a]->name << " looks like " << balls[b]->name;
    }
  }
}

// A tile repeats seamlessly when its last column leads into its first as smoothly as its
// columns usually lead into each other: the seam is no rougher than nine in ten of the
// steps between neighbouring columns. A tile whose skyline or texture fails to repeat
// shows a seam far rougher than that.
void ExpectSeamless(const std::string& name) {
  SCOPED_TRACE(name);
  const engine::Image& img = *Library().Get(name)->image;
  std::vector<double> steps;
  for (int x = 1; x < img.width; ++x) steps.push_back(ColumnDifference(img, x - 1, x));
  std::sort(steps.begin(), steps.end());
  // The value nine tenths of the way up the sorted steps. A tile 101 columns wide has 100 steps,
  // so this is index 90, and a few hard edges inside the picture cannot raise the limit. The tile
  // needs at least two columns, or there is no step to pick.
  const double usual = steps[steps.size() * 9 / 10];
  // The last column is compared with the first, as they meet when the tile repeats. The floor of
  // 0.5 is for nearly flat pictures: with a usual step of 0 the smallest difference would fail
  // otherwise.
  EXPECT_LE(ColumnDifference(img, img.width - 1, 0), std::max(usual, 0.5));
}

TEST(ArtLibrary, BackgroundsTileOverOneLeap) {
  for (int m = 1; m <= MapArt::kMapCount; ++m) {
    for (const char* part : {"/back", "/ground"}) {
      const std::string name = "map" + std::to_string(m) + part;
      ExpectSeamless(name);
      // A seamless picture still leaves gaps or overlaps if its width in world units differs from
      // the distance at which the tiles are laid.
      EXPECT_NEAR(Library().Get(name)->worldSize().x, MapArt::kTileWorldWidth, 1e-4f) << name;
    }
  }
}

TEST(ArtLibrary, LineTexturesTileAlongTheStroke) {
  for (int i = 0; i < LineArt::kSkinCount; ++i) ExpectSeamless(LineArt::SkinName(i));
  // The texture repeats along x, so its height in world units is the thickness of the stroke. Only
  // the first skin is measured.
  const float width = Library().Get(LineArt::SkinName(0))->worldSize().y;
  EXPECT_TRUE(width >= 0.1f && width <= 0.3f) << width;
}

TEST(ArtLibrary, InstallingTwiceKeepsOneLibrary) {
  engine::Engine engine;
  ArtLibrary& first = InstallArt(engine);
  // Comparing addresses shows that the second call returns the library already installed instead
  // of replacing it, which would leave earlier references dangling.
  EXPECT_EQ(&InstallArt(engine), &first);
  EXPECT_EQ(engine.GetSystem<ArtLibrary>(), &first);
}

}  // namespace
}  // namespace inkroll::art
