#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GameFixture.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/ui/RectTransform.h"
#include "run/PlayerControl.h"
#include "screens/UIMain.h"
#include "world/EffectsManager.h"

namespace {

struct Box {
  float left, bottom, right, top;
};

Box ScreenBox(engine::GameObject& obj) {
  const auto corners = engine::RectTransform::Of(obj).ScreenCorners();
  Box b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const auto& c : corners) {
    b.left = std::min(b.left, c.x);
    b.right = std::max(b.right, c.x);
    b.bottom = std::min(b.bottom, c.y);
    b.top = std::max(b.top, c.y);
  }
  return b;
}

bool Overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

struct ScreenSize {
  int width;
  int height;
};

class HudOnTallScreens : public scenes_test::GameFixture, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  HudOnTallScreens() {
    width = GetParam().width;
    height = GetParam().height;
  }
};

TEST_P(HudOnTallScreens, TheCoinCounterLeavesBothHeartsUncovered) {
  ASSERT_TRUE(runner->LoadScene("Map1"));
  engine->screen() = {width, height};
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
  engine::Image Frame() {
    runner->Step();
    return engine->GetSystem<engine::RenderSystem>()->ReadFrame();
  }
  static std::string BarPixel(const engine::Image& img) {
    constexpr int kX = 500;  // right of the caption, below the coin counter
    constexpr int kY = 95;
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
