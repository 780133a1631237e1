#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "ads/GoogleAdManager.h"
#include "economy/CoinManager.h"
#include "economy/UIGiftReward.h"
#include "foundation/LastTimeFormat.h"
#include "platform/adsdk/AdSdkSystem.h"
#include "platform/adsdk/AdStage.h"
#include "platform/clock/ClockSystem.h"
#include "platform/engine/ui/Button.h"
#include "screens/RunEndFixture.h"
#include "screens/UIBegin.h"
#include "screens/UILoading.h"
#include "screens/UISuccessPanel.h"
#include "support/AdNetworkParam.h"

namespace {

using inkroll::GameManager;

// Network A free-running (wait=0): no frame waits for its worker thread, so the worker
// raises each event while the game's frames go on, as a phone's SDK does, and the game's
// side of it runs in whatever frame the event reaches. Every rewarded ad a player can
// watch in a run and on the title, and the interstitial, watched through the screens. The
// thread-sanitizer build runs these: game code reached from the worker instead of through
// the adapter's queue races with the frame here, where a frame that waits for the worker
// would hide it.
class FreeRunningAds : public screens_test::RunEndFixture {
 protected:
  FreeRunningAds() { ads.waitForWorker = false; }

  // Steps frames, letting the worker run between them, until `done` or ten real seconds.
  bool StepUntil(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > limit) return false;
      runner->Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  adsdk::AdStage& Stage() { return adsdk::AdSdkSystem::Find(*engine)->stage(); }
  static bool Offered(engine::GameObject& button) {
    return button.GetComponent<engine::Button>()->interactable();
  }
  // Waits until `button` offers its ad, presses it, watches the ad to its end and closes it.
  void Watch(engine::GameObject& button) {
    ASSERT_TRUE(StepUntil([&] { return Offered(button); })) << button.name() << " never offered its ad";
    Tap(button);
    ASSERT_TRUE(StepUntil([&] { return Stage().rewardedShowing(); })) << button.name();
    runner->StepSeconds(adsdk::AdSdkSystem::Find(*engine)->settings().adLength + 0.1f);
    const engine::ScreenArea close = adsdk::AdStage::CloseButtonArea(engine->screen());
    runner->Tap({close.x + close.width * 0.5f, close.y + close.height * 0.5f});
    runner->Step();
  }
  float Fill() { return inkroll::Read(inkroll::Prefs(*engine), inkroll::PrefKeys::GiftProgress); }

  ads_test::AdNetworkLanguage language{ads_test::AdNetwork{"NetworkA", "English"}};
};

TEST_F(FreeRunningAds, TheReviveAdRevivesTheBallWithoutALife) {
  OpenMap(0);
  StartAndDie();
  SettleWindows();
  Watch(Element("SettlePanel/FailPanel/ViewAd"));
  ASSERT_TRUE(StepUntil([&] { return !Element("SettlePanel").activeSelf(); }))
      << "the panel stayed after the ad";
  EXPECT_TRUE(Ball().isReborn);
  EXPECT_TRUE(Hud().readyPanel->activeSelf());
  EXPECT_EQ(SavedLives(), 0);
}

TEST_F(FreeRunningAds, TheBonusDoublesTheCoinsAndTheGiftAdFillsAQuarter) {
  OpenMap(0);
  Run().collectProps = 1;
  Hud().OpenSettle(true);
  runner->StepSeconds(inkroll::UISuccessPanel::kBonusSeconds + 0.1f);
  const int before = inkroll::CoinManager::totalCoin;
  const int shown = inkroll::UISuccessPanel::Instance(*engine)->coins;
  ASSERT_GT(shown, 0);
  Watch(Element("SettlePanel/SuccessPanel/Win/Bonus"));
  ASSERT_TRUE(StepUntil([&] { return inkroll::CoinManager::totalCoin == before + 2 * shown; }))
      << inkroll::CoinManager::totalCoin << " coins, " << before << " before the reward of " << shown;

  ASSERT_TRUE(StepUntil([&] { return Hud().giftRewardPanel->gameObject().activeSelf(); }));
  runner->StepSeconds(2 * inkroll::UIGiftReward::kFillSeconds + inkroll::UIGiftReward::kButtonSeconds + 0.1f);
  const int level = GameManager::level;
  Watch(Element("GiftPanel/Win/Ad"));
  // A fresh bar: the ad's quarter instead of the level's step.
  ASSERT_TRUE(StepUntil([&] { return Fill() == 0.25f; })) << Fill();
  ASSERT_TRUE(StepUntil(
      [&] { return inkroll::Read(inkroll::Prefs(*engine), inkroll::PrefKeys::Level) == level + 1; }));
}

TEST_F(FreeRunningAds, TheTitlesLivesOfferPaysTwoLives) {
  // Claimed today, so that the daily sign-in does not open over the buttons.
  inkroll::Write(inkroll::Prefs(*engine), inkroll::PrefKeys::LastTime,
                 inkroll::FormatLastTime(clockservice::ClockOf(*engine)->Today()));
  ASSERT_TRUE(runner->LoadScene("Main"));
  runner->StepSeconds(inkroll::UILoading::kLoadingSeconds + inkroll::UIBegin::kStartAt +
                      inkroll::UIBegin::kStartSeconds + 0.1f);
  engine::GameObject* offer = engine->Find("Canvas/Main/LivesUpgrade");
  ASSERT_NE(offer, nullptr);
  Watch(*offer);
  ASSERT_TRUE(StepUntil([&] { return SavedLives() == 2; }));
}

TEST_F(FreeRunningAds, TheEighthOpportunityShowsTheInterstitialAndAnotherLoads) {
  OpenMap(0);
  inkroll::GoogleAdManager* adapter = inkroll::GoogleAdManager::Instance(*engine);
  ASSERT_NE(adapter, nullptr);
  ASSERT_TRUE(StepUntil([&] { return adapter->interstitialLoaded(); }));
  for (int opportunity = 1; opportunity <= 8; ++opportunity) GameManager::AddAdCount(*engine, true);
  ASSERT_TRUE(Stage().showing());
  EXPECT_FALSE(Stage().rewardedShowing());
  const engine::ScreenArea close = adsdk::AdStage::CloseButtonArea(engine->screen());
  runner->StepSeconds(1.0f);
  runner->Tap({close.x + close.width * 0.5f, close.y + close.height * 0.5f});
  runner->Step();
  EXPECT_FALSE(Stage().showing());
  EXPECT_TRUE(StepUntil([&] { return adapter->interstitialLoaded(); }))
      << "no interstitial loaded after the close";
}

}  // namespace
