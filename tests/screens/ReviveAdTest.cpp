#include <ostream>

#include "platform/adsdk/AdSdkSystem.h"
#include "platform/adsdk/AdStage.h"
#include "platform/engine/ui/Button.h"
#include "screens/RunEndFixture.h"
#include "screens/UIFailPanel.h"
#include "support/AdNetworkParam.h"

namespace {

using inkroll::GameManager;

using ads_test::AdNetwork;

// The level-failed panel's revive ad on the network the device language selects, played
// through the pointer as a player does.
class ReviveAd : public screens_test::RunEndFixture, public ::testing::WithParamInterface<AdNetwork> {
 protected:
  // As a member it is built before SetUp runs and lasts for the whole test.
  ads_test::AdNetworkLanguage language{GetParam()};

  adsdk::AdStage& Stage() { return adsdk::AdSdkSystem::Find(*engine)->stage(); }
  float AdLength() { return adsdk::AdSdkSystem::Find(*engine)->settings().adLength; }
  // The close button is given as a screen area rather than a canvas element, so Tap cannot aim at
  // it.
  void TapArea(engine::ScreenArea a) {
    runner->Tap({a.x + a.width * 0.5f, a.y + a.height * 0.5f});
    runner->Step(2);
  }
  void DieWithoutLives() {
    // Zero lives lead to the failed panel; with a life left the revive offer would open instead.
    OpenMap(0);
    StartAndDie();
    SettleWindows();
    ASSERT_TRUE(Element("SettlePanel/FailPanel").activeInHierarchy());
  }
};

TEST_P(ReviveAd, AWatchedAdRevivesTheBallOnceWithoutSpendingALife) {
  DieWithoutLives();
  engine::GameObject& button = Element("SettlePanel/FailPanel/ViewAd");
  EXPECT_TRUE(button.GetComponent<engine::Button>()->interactable());
  EXPECT_FALSE(Element("SettlePanel/FailPanel/ViewAd/FailWait").activeSelf());

  Tap(button);
  runner->Step();
  ASSERT_TRUE(Stage().rewardedShowing());
  // The panel under the ad takes no press.
  Tap(Element("SettlePanel/FailPanel/Restart"));
  // A restart would have closed the panel, so its staying open shows the tap was swallowed.
  EXPECT_EQ(engine->activeSceneName(), "Map1");
  EXPECT_TRUE(Element("SettlePanel/FailPanel").activeInHierarchy());

  // Even a fully watched ad gives its reward at the close, not when its time runs out.
  runner->StepSeconds(AdLength() + 0.1f);
  EXPECT_TRUE(Element("SettlePanel/FailPanel").activeInHierarchy()) << "revived before the close";
  TapArea(adsdk::AdStage::CloseButtonArea(engine->screen()));
  EXPECT_FALSE(Stage().showing());
  EXPECT_FALSE(Element("SettlePanel").activeSelf());
  EXPECT_TRUE(Ball().isReborn);
  EXPECT_TRUE(Hud().readyPanel->activeSelf());
  EXPECT_EQ(SavedLives(), 0);
}

TEST_P(ReviveAd, AnAdClosedEarlyLeavesTheBallDead) {
  DieWithoutLives();
  Tap(Element("SettlePanel/FailPanel/ViewAd"));
  // Closes one second in, before the ad has earned its reward.
  runner->StepSeconds(1.0f);
  TapArea(adsdk::AdStage::CloseButtonArea(engine->screen()));
  EXPECT_TRUE(Element("SettlePanel/FailPanel").activeInHierarchy());
  EXPECT_FALSE(Hud().readyPanel->activeSelf());
  // The button waits for the next ad, then offers it again.
  runner->StepSeconds(1.2f);
  EXPECT_TRUE(Element("SettlePanel/FailPanel/ViewAd").GetComponent<engine::Button>()->interactable());
}

TEST_P(ReviveAd, OnlyTheEighthOpportunityShowsAnInterstitial) {
  OpenMap(0);
  runner->StepSeconds(1.2f);  // the interstitial is loaded and waits for its moment
  for (int opportunity = 1; opportunity <= 7; ++opportunity) {
    GameManager::AddAdCount(*engine, true);
    runner->Step();
    EXPECT_FALSE(Stage().showing()) << "opportunity " << opportunity;
  }
  // The eighth call shows the ad at once, without a step, and sets the count back to 0.
  GameManager::AddAdCount(*engine, true);
  EXPECT_TRUE(Stage().showing());
  // Something is showing but it is not rewarded, which identifies the interstitial.
  EXPECT_FALSE(Stage().rewardedShowing());
  EXPECT_EQ(GameManager::AdCount, 0);
}

// The eighth opportunity comes before any interstitial has loaded: it shows nothing and the
// count stays, so the next opportunity after the load shows one.
TEST_P(ReviveAd, AnEighthOpportunityWithNothingLoadedWaitsForTheNext) {
  OpenMap(0);  // the first interstitial is still loading
  for (int opportunity = 1; opportunity <= 8; ++opportunity) GameManager::AddAdCount(*engine, true);
  runner->Step();
  EXPECT_FALSE(Stage().showing());
  EXPECT_EQ(GameManager::AdCount, 8);
  runner->StepSeconds(1.2f);
  EXPECT_FALSE(Stage().showing()) << "an interstitial popped up between opportunities";
  GameManager::AddAdCount(*engine, true);
  EXPECT_TRUE(Stage().showing());
  EXPECT_EQ(GameManager::AdCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Networks, ReviveAd, ads_test::BothAdNetworks(), ads_test::AdNetworkName);

}  // namespace
