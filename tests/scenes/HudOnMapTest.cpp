#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "GameFixture.h"
#include "ScreenBox.h"
#include "foundation/PrefKeys.h"
#include "foundation/Prefs.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/ui/RectTransform.h"
#include "run/PlayerControl.h"
#include "screens/UIMain.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"
#include "world/EffectsManager.h"

namespace {

using scenes_test::Box;
using scenes_test::Overlap;
using scenes_test::ScreenBox;
using scenes_test::ScreenSize;

class HudOnTallScreens : public scenes_test::GameFixture, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  // The test parameter is already available in the constructor, which runs before SetUp reads the
  // size.
  HudOnTallScreens() {
    width = GetParam().width;
    height = GetParam().height;
  }
};

TEST_P(HudOnTallScreens, TheCoinCounterLeavesBothHeartsUncovered) {
  ASSERT_TRUE(runner->LoadScene("Map1"));
  engine->screen() = {width, height};
  // Lets frames pass after the size is set, before any corners are measured.
  runner->Step(2);
  auto* hud = inkroll::UIMain::Instance(*engine);
  ASSERT_EQ(hud->heartList.size(), 2u);
  engine::GameObject* counter = engine->Find("Canvas/CoinCounter");
  ASSERT_NE(counter, nullptr);
  for (const char* part : {"Plate", "Coin", "TotalCoin"}) {
    engine::Transform* piece = counter->transform().Find(part);
    ASSERT_NE(piece, nullptr) << part;
    const Box box = ScreenBox(piece->gameObject());
    EXPECT_LE(box.right, static_cast<float>(width)) << part << " leaves the screen";
    for (const auto& heart : hud->heartList) {
      EXPECT_FALSE(Overlap(box, ScreenBox(*heart.Get())))
          << part << " covers " << heart->name() << " on " << width << "x" << height;
    }
  }
}

// The shapes run from 4:3 to 20:9. 720 x 1600 has the shape of 1080 x 2400 at two thirds of its
// size, so it tests scaling rather than proportion.
INSTANTIATE_TEST_SUITE_P(Phones, HudOnTallScreens,
                         ::testing::Values(ScreenSize{1080, 1920}, ScreenSize{1080, 2340},
                                           ScreenSize{1080, 2400}, ScreenSize{720, 1600},
                                           ScreenSize{1536, 2048}));

// The top bar drawn at 540 x 960: one pixel of it where no HUD element lies.
class TopBarPixels : public scenes_test::GameFixture {
 protected:
  TopBarPixels() {
    render = true;
    width = 540;
    height = 960;
  }
  // Steps before reading, so each call returns a new frame and moves the game on by one.
  engine::Image Frame() {
    runner->Step();
    return engine->GetSystem<engine::RenderSystem>()->ReadFrame();
  }
  static std::string BarPixel(const engine::Image& img) {
    constexpr int kX = 500;  // right of the caption, below the coin counter
    constexpr int kY = 95;
    // Four bytes to a pixel, row after row: at a width of 540 this is (95 * 540 + 500) * 4 =
    // 207200.
    const std::size_t i = (static_cast<std::size_t>(kY) * img.width + kX) * 4;
    return std::to_string(img.rgba[i]) + "," + std::to_string(img.rgba[i + 1]) + "," +
           std::to_string(img.rgba[i + 2]);
  }
};

TEST_F(TopBarPixels, StayOpaqueAndUnchangedThroughAGiftBurst) {
  ASSERT_TRUE(runner->LoadScene("Map1"));
  runner->Step(3);
  const std::string bar = BarPixel(Frame());
  EXPECT_EQ(bar, "38,30,84");  // the bar's own colour: nothing behind it shows through
  auto* effects = inkroll::EffectsManager::Instance(*engine);
  ASSERT_NE(effects, nullptr);
  const auto* ball = inkroll::GameManager::Instance(*engine)->player.Get();
  effects->GetGift(ball->transform().position());
  // The burst's additive sparks live for about 0.8 s; the bar must not change meanwhile.
  for (int frame = 0; frame < 60; ++frame) EXPECT_EQ(BarPixel(Frame()), bar) << "frame " << frame;
}

}  // namespace

namespace {

// Pictures of the HUD and of the ball on the ground, at 540 x 960 (a tall phone at 540 x
// 1170). They go to INKROLL_SCREENSHOT_DIR when set (docs/images when refreshing the docs),
// otherwise to a temporary folder.
class HudPictures : public scenes_test::GameFixture, public ::testing::WithParamInterface<int> {
 protected:
  HudPictures() {
    render = true;
    width = 540;
    height = 960;
  }
  std::filesystem::path Dir() const { return testing_support::ScreenshotDir(shots.path()); }
  void Save(const std::string& name) {
    // A failed ASSERT leaves only this function; the calling test carries on.
    ASSERT_TRUE(engine->GetSystem<engine::RenderSystem>()->SaveFrame(Dir() / name));
  }
  testing_support::TempDir shots;
};

// A ball started with no line under it falls to its lowest height and lies on the grass.
TEST_P(HudPictures, ABallThatMissesTheLineRestsOnTheGround) {
  const int map = GetParam();
  ASSERT_TRUE(runner->LoadScene("Map" + std::to_string(map)));
  runner->Step(2);
  // Starting through the HUD instead of a touch leaves the pointer unused, so no line can catch
  // the ball.
  inkroll::UIMain::Instance(*engine)->StartGame();
  runner->StepSeconds(4.0f);
  const auto* ball = inkroll::GameManager::Instance(*engine)->player.Get();
  // -1 is the lower limit of the ball's height.
  EXPECT_NEAR(ball->transform().position().y, -1.0f, 0.05f);
  Save("ball-at-rest-map" + std::to_string(map) + ".png");
}

INSTANTIATE_TEST_SUITE_P(Maps, HudPictures, ::testing::Values(1, 2, 7));

TEST_F(TopBarPixels, PictureOfAGiftPickup) {
  ASSERT_TRUE(runner->LoadScene("Map1"));
  runner->Step(2);
  inkroll::UIMain::Instance(*engine)->StartGame();
  runner->StepSeconds(0.5f);
  const auto* ball = inkroll::GameManager::Instance(*engine)->player.Get();
  inkroll::EffectsManager::Instance(*engine)->GetGift(ball->transform().position());
  // Stops while the burst is still visible. Frame() below steps once more, so the saved picture is
  // the thirteenth frame after the gift.
  runner->Step(12);
  testing_support::TempDir temp;
  const std::filesystem::path at = testing_support::ScreenshotDir(temp.path());
  EXPECT_EQ(BarPixel(Frame()), "38,30,84");
  ASSERT_TRUE(engine->GetSystem<engine::RenderSystem>()->SaveFrame(at / "hud-gift-pickup.png"));
}

// Inherits the parameter interface but is used with TEST_F, so no parameter is set and GetParam
// must not be called here.
class TallPhonePicture : public HudPictures {
 protected:
  // The base constructor has already set 960; this replaces it before SetUp reads the height.
  TallPhonePicture() { height = 1170; }  // 9:19.5, as 1080 x 2340
};

TEST_F(TallPhonePicture, OfTheHud) {
  // Stored before the scene loads, so the two lives are there when the HUD starts.
  Write(inkroll::Prefs(*engine), inkroll::PrefKeys::Lives, 2);
  ASSERT_TRUE(runner->LoadScene("Map1"));
  runner->Step(3);
  Save("hud-tall-phone.png");
}

}  // namespace
