#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "RunEndFixture.h"
#include "economy/UIGiftReward.h"
#include "foundation/LastTimeFormat.h"
#include "platform/clock/ClockSystem.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InstallUi.h"
#include "scenes/art/ContactSheet.h"
#include "screens/UIBegin.h"
#include "screens/UILoading.h"
#include "screens/UISuccessPanel.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

namespace {

// The revive panel and the level-failed panel drawn headless at 1080 x 1920 over the first
// map, as a player sees them a second after a death. The pictures go to
// INKROLL_SCREENSHOT_DIR when set (docs/images when refreshing the docs), otherwise to a
// temporary folder.
class RunEndScreenshot : public screens_test::RunEndFixture {
 protected:
  // Draws the current state once; the scene runs without drawing until then, which keeps
  // the test fast.
  engine::Image Shoot(const char* file) {
    engine::RenderSystem& output = engine::InstallRender(*engine, nullptr, 1080, 1920);
    output.drawEveryFrame = false;  // only the pictures are drawn
    engine::InstallUi(*engine, paths);
    runner->Step();  // the UI takes the new output's size and lays itself out again
    output.DrawFrame(*engine);
    engine::Image frame = output.ReadFrame();
    EXPECT_TRUE(testing_support::SaveScreenshot(frame, file, temp.path()));
    return frame;
  }
  // Pixels of the window's cream panel inside the rectangle (rows from the top).
  static int Bright(const engine::Image& frame, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const std::size_t i = (static_cast<std::size_t>(y) * frame.width + x) * 4;
        if (frame.rgba[i] > 200 && frame.rgba[i + 1] > 200 && frame.rgba[i + 2] > 180) ++n;
      }
    }
    return n;
  }
  // Pixels of the revive heart's red inside the rectangle (rows from the top); the failed
  // panel's heart is grey.
  static int Red(const engine::Image& frame, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const std::size_t i = (static_cast<std::size_t>(y) * frame.width + x) * 4;
        if (frame.rgba[i] > 200 && frame.rgba[i + 1] < 120 && frame.rgba[i + 2] < 150) ++n;
      }
    }
    return n;
  }

  testing_support::TempDir temp;
};

struct Shot {
  const char* name;
  int lives;  // 1 opens the revive offer, 0 the level-failed panel
  const char* file;
  bool redHeart;  // the revive offer's heart is red, the failed panel's grey
};

class RunEndPanels : public RunEndScreenshot, public ::testing::WithParamInterface<Shot> {};

TEST_P(RunEndPanels, FillTheMiddleOfTheScreenASecondAfterADeath) {
  OpenMap(GetParam().lives);
  StartAndDie();
  SettleWindows();
  const engine::Image frame = Shoot(GetParam().file);
  EXPECT_GT(Bright(frame, 140, 540, 940, 1380), 100000);
  // The heart above the caption, about 440 to 640 across and 710 to 890 down.
  EXPECT_EQ(Red(frame, 440, 710, 640, 890) > 5000, GetParam().redHeart);
}

INSTANTIATE_TEST_SUITE_P(Pictures, RunEndPanels,
                         ::testing::Values(Shot{"Revive", 1, "revive-panel.png", true},
                                           Shot{"LevelFailed", 0, "level-failed-panel.png", false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The revive ad: its button while the network is still loading and once an ad is ready,
// then the ad itself on screen with its countdown running.
class ReviveAdPictures : public RunEndScreenshot {
 protected:
  ReviveAdPictures() { ads.latency = 3.0f; }
  // Share of the frame's pixels that are the sponsor card's first colours (a teal card).
  static int Teal(const engine::Image& frame) {
    int n = 0;
    for (std::size_t i = 0; i < frame.rgba.size(); i += 4) {
      if (frame.rgba[i] < 120 && frame.rgba[i + 1] > 120 && frame.rgba[i + 2] > 120) ++n;
    }
    return n;
  }
};

TEST_F(ReviveAdPictures, TheButtonWaitsThenOffersTheAdWhichCoversTheScreen) {
  OpenMap(0);
  StartAndDie();
  SettleWindows();
  auto* button = Element("SettlePanel/FailPanel/ViewAd").GetComponent<engine::Button>();
  ASSERT_FALSE(button->interactable());
  Shoot("revive-ad-waiting.png");
  runner->StepSeconds(1.5f);
  ASSERT_TRUE(button->interactable());
  Shoot("revive-ad-ready.png");
  Tap(Element("SettlePanel/FailPanel/ViewAd"));
  runner->StepSeconds(2.0f);
  // The card and the dark backdrop hide the game: no cream panel shows through.
  const engine::Image ad = Shoot("rewarded-ad.png");
  EXPECT_GT(Teal(ad), 200000);
  EXPECT_LT(Bright(ad, 140, 540, 940, 1380), 50000);
}

// Every other reward button, while the network is still loading (disabled, its spinner
// turning) and once an ad is ready, each on the screen a player finds it on.
struct RewardButton {
  const char* name;
  const char* button;  // under the canvas
  const char* waitingFile;
  const char* readyFile;
};

class RewardButtonPictures : public RunEndScreenshot, public ::testing::WithParamInterface<RewardButton> {
 protected:
  // Long enough for every screen to settle before the first ad is ready.
  static constexpr float kLatency = 8.0f;
  RewardButtonPictures() { ads.latency = kLatency; }

  // Opens the screen of the button and waits until it is shown in full.
  void OpenScreen() {
    const std::string name = GetParam().name;
    if (name == "Lives" || name == "StoreCoins") {
      // Claimed today, so that the daily sign-in does not open over the buttons.
      inkroll::Write(inkroll::Prefs(*engine), inkroll::PrefKeys::LastTime,
                     inkroll::FormatLastTime(clockservice::ClockOf(*engine)->Today()));
      ASSERT_TRUE(runner->LoadScene("Main"));
      runner->StepSeconds(inkroll::UILoading::kLoadingSeconds + inkroll::UIBegin::kStartAt +
                          inkroll::UIBegin::kStartSeconds + 0.1f);
      if (name == "StoreCoins") {
        inkroll::UIBegin::Instance(*engine)->OpenStore();
        SettleWindows();
      }
    } else if (name == "Bonus") {
      OpenMap(0);
      Run().collectProps = 1;
      Hud().OpenSettle(true);
      runner->StepSeconds(inkroll::UISuccessPanel::kBonusSeconds + 0.1f);
    } else {
      OpenMap(0);
      Hud().OpenGiftReward();
      runner->StepSeconds(2 * inkroll::UIGiftReward::kFillSeconds + inkroll::UIGiftReward::kButtonSeconds +
                          0.1f);
    }
  }
  engine::GameObject& Button() {
    engine::GameObject* found = engine->Find(std::string("Canvas/") + GetParam().button);
    EXPECT_NE(found, nullptr) << GetParam().button;
    return found != nullptr ? *found : Hud().gameObject();
  }
  bool SpinnerShown() { return Button().transform().Find("FailWait")->gameObject().activeSelf(); }
};

TEST_P(RewardButtonPictures, TheButtonWaitsSpinningThenOffersTheAd) {
  OpenScreen();
  ASSERT_LT(engine->time().unscaledTime(), kLatency);
  EXPECT_FALSE(Button().GetComponent<engine::Button>()->interactable());
  EXPECT_TRUE(SpinnerShown());
  Shoot(GetParam().waitingFile);
  runner->StepSeconds(kLatency + 0.3f - engine->time().unscaledTime());
  EXPECT_TRUE(Button().GetComponent<engine::Button>()->interactable());
  EXPECT_FALSE(SpinnerShown());
  Shoot(GetParam().readyFile);
}

INSTANTIATE_TEST_SUITE_P(Pictures, RewardButtonPictures,
                         ::testing::Values(RewardButton{"Lives", "Main/LivesUpgrade", "lives-ad-waiting.png",
                                                        "lives-ad-ready.png"},
                                           RewardButton{"StoreCoins", "Main/StorePanel/Win/AdBtn",
                                                        "store-ad-waiting.png", "store-ad-ready.png"},
                                           RewardButton{"Bonus", "SettlePanel/SuccessPanel/Win/Bonus",
                                                        "bonus-ad-waiting.png", "bonus-ad-ready.png"},
                                           RewardButton{"Gift", "GiftPanel/Win/Ad", "gift-ad-waiting.png",
                                                        "gift-ad-ready.png"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
