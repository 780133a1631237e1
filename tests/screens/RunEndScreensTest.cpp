#include <gtest/gtest.h>

#include "RunEndFixture.h"
#include "ads/AdBtnManager.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "screens/UIFailPanel.h"
#include "screens/UIReborn.h"
#include "screens/UISettlePanel.h"

namespace {

using inkroll::GameManager;

class RunEnd : public screens_test::RunEndFixture {
 protected:
  engine::GameObject& RebornPanel() { return Element("RebornPanel"); }
  engine::GameObject& SettlePanel() { return Element("SettlePanel"); }
  engine::GameObject& FailPanel() { return Element("SettlePanel/FailPanel"); }
};

TEST_F(RunEnd, TheFailedPanelPopsInWithAWhooshAndCountsAnInterstitialChance) {
  OpenMap(0);
  const int adCount = GameManager::AdCount;
  Hud().StartGame();
  runner->Step();
  Ball().Death();
  // The frame the fail view opens, a second later: the window starts from nothing.
  int frames = 0;
  while (!FailPanel().activeInHierarchy() && frames < 120) {
    runner->Step();
    ++frames;
  }
  ASSERT_TRUE(FailPanel().activeInHierarchy());
  EXPECT_NEAR(frames * runner->frameTime(), inkroll::PlayerControl::kFailViewDelay, 0.02f);
  EXPECT_TRUE(SettlePanel().activeSelf());
  EXPECT_FALSE(RebornPanel().activeSelf());
  EXPECT_FALSE(Element("SettlePanel/SuccessPanel").activeSelf());
  EXPECT_FALSE(Hud().settlePanel->isSuccess);
  EXPECT_LT(FailPanel().transform().localScale().x, 0.1f);
  EXPECT_EQ(Played("Whoosh", inkroll::UIFailPanel::kWhooshVolume), 1);
  EXPECT_EQ(GameManager::AdCount, adCount + 1);

  // OutBack overshoots on its way to full size, and rests there after half a second.
  float largest = 0.0f;
  for (int i = 0; i < 30; ++i) {
    runner->Step();
    largest = std::max(largest, FailPanel().transform().localScale().x);
  }
  EXPECT_GT(largest, 1.02f);
  EXPECT_FLOAT_EQ(FailPanel().transform().localScale().x, 1.0f);
}

// A window opened while the start prompt waits (a revived ball's prompt, or the way the
// pictures open them), the gift panel too, hides the prompt: it would show through the shade. Confirming a
// revive brings it back for the next touch.
TEST_F(RunEnd, NoRunEndWindowShowsTheStartPromptBeneathIt) {
  struct Case {
    const char* window;
    void (*open)(inkroll::UIMain&);
  };
  const Case cases[] = {
      {"SettlePanel/SuccessPanel", [](inkroll::UIMain& hud) { hud.OpenSettle(true); }},
      {"SettlePanel/FailPanel", [](inkroll::UIMain& hud) { hud.OpenSettle(false); }},
      {"RebornPanel", [](inkroll::UIMain& hud) { hud.OpenReborn(); }},
      {"GiftPanel", [](inkroll::UIMain& hud) { hud.OpenGiftReward(); }},
  };
  for (const Case& c : cases) {
    OpenMap(1);
    engine::GameObject& prompt = *Hud().readyPanel;
    ASSERT_TRUE(prompt.activeInHierarchy()) << c.window;
    c.open(Hud());
    runner->Step();
    SettleWindows();
    EXPECT_TRUE(Element(c.window).activeInHierarchy()) << c.window;
    EXPECT_FALSE(prompt.activeInHierarchy()) << c.window;
  }
  OpenMap(1);
  Hud().OpenReborn();
  SettleWindows();
  Tap(Element("RebornPanel/Win/Confirm"));
  runner->Step();
  EXPECT_FALSE(Element("RebornPanel").activeSelf());
  EXPECT_TRUE(Hud().readyPanel->activeInHierarchy()) << "the revived ball waits on the prompt";
}

// Networks that never find an ad.
class RunEndWithoutAds : public RunEnd {
 protected:
  RunEndWithoutAds() { ads.failEveryLoad = true; }
};

TEST_F(RunEndWithoutAds, TheAdButtonWaitsSpinningAndRestartStillWorks) {
  OpenMap(0);
  StartAndDie();
  SettleWindows();
  engine::GameObject& wait = Element("SettlePanel/FailPanel/ViewAd/FailWait");
  auto* spinner = wait.GetComponent<inkroll::FailWait>();
  auto* ad = Element("SettlePanel/FailPanel/ViewAd").GetComponent<engine::Button>();
  EXPECT_TRUE(spinner->isShow);
  EXPECT_TRUE(wait.activeSelf());
  EXPECT_FALSE(ad->interactable());
  const float angle = wait.transform().localRotation();
  runner->Step(10);
  EXPECT_NEAR(wait.transform().localRotation() - angle, 10 * inkroll::FailWait::kDegreesPerFrame, 1e-3f);

  // A press on the waiting button does nothing: the panel stays and the ball stays stopped.
  Tap(Element("SettlePanel/FailPanel/ViewAd"));
  EXPECT_TRUE(FailPanel().activeInHierarchy());
  EXPECT_FALSE(GameManager::isStart);
  EXPECT_FALSE(Hud().readyPanel->activeSelf());
}

TEST_F(RunEnd, ASpinnerFirstHiddenSpinsWhenALaterRefreshShowsIt) {
  OpenMap(0);
  runner->StepSeconds(1.5f);  // the revive ad has loaded
  // A map opened with the ad already loaded: the spinner first starts when the panel shows,
  // finds the ad ready and hides itself.
  OpenMap(0);
  StartAndDie();
  SettleWindows();
  engine::GameObject& wait = Element("SettlePanel/FailPanel/ViewAd/FailWait");
  auto* ad = Element("SettlePanel/FailPanel/ViewAd").GetComponent<engine::Button>();
  ASSERT_FALSE(wait.activeSelf());
  ASSERT_TRUE(ad->interactable());
  // The refresh after a load that found no ad.
  inkroll::AdBtnManager::RewardIsLoaded(ad, false);
  EXPECT_TRUE(wait.GetComponent<inkroll::FailWait>()->isShow);
  const float angle = wait.transform().localRotation();
  runner->Step(10);
  EXPECT_NEAR(wait.transform().localRotation() - angle, 10 * inkroll::FailWait::kDegreesPerFrame, 1e-3f);
  inkroll::AdBtnManager::RewardIsLoaded(ad, true);
  EXPECT_FALSE(wait.GetComponent<inkroll::FailWait>()->isShow);
}

TEST_F(RunEnd, AnAdsRewardRevivesWithoutSpendingALife) {
  OpenMap(0);
  StartAndDie();
  SettleWindows();
  // The reward dispatch reaches the open panel through its instance.
  inkroll::UIFailPanel* panel = inkroll::UIFailPanel::Instance(*engine);
  ASSERT_EQ(&panel->gameObject(), &FailPanel());
  panel->Reborn();
  runner->Step();
  EXPECT_FALSE(FailPanel().activeSelf());
  EXPECT_FALSE(SettlePanel().activeSelf());
  EXPECT_TRUE(Ball().isReborn);
  EXPECT_FLOAT_EQ(Ball().rebornTime, inkroll::PlayerControl::kRebornSeconds);
  EXPECT_TRUE(Hud().readyPanel->activeSelf());
  EXPECT_EQ(SavedLives(), 0);
  EXPECT_EQ(Played("Active", 1.0f), 1);
}

// Both panels restart the same level from the beginning and never touch the saved lives.
TEST_F(RunEnd, RestartFromEitherPanelReloadsTheMapWithLivesUnchanged) {
  struct Case {
    int lives;
    const char* button;
  };
  for (const Case c : {Case{2, "RebornPanel/Win/Restart"}, Case{1, "RebornPanel/Win/Restart"},
                       Case{0, "SettlePanel/FailPanel/Restart"}}) {
    SCOPED_TRACE(c.button + std::string(" with lives ") + std::to_string(c.lives));
    inkroll::Write(inkroll::Prefs(*engine), inkroll::PrefKeys::Level, 3);
    OpenMap(c.lives);
    StartAndDie();
    SettleWindows();
    Run().nowDistance = 12.0f;  // progress the reload must forget
    const int actives = Played("Active", 1.0f);
    Tap(Element(c.button));
    EXPECT_EQ(Played("Active", 1.0f), actives + 1);
    runner->Step();
    EXPECT_EQ(engine->activeSceneName(), "Map1");
    EXPECT_FLOAT_EQ(Run().nowDistance, 0.0f);
    EXPECT_TRUE(Hud().readyPanel->activeSelf());
    EXPECT_FALSE(RebornPanel().activeSelf());
    EXPECT_FALSE(SettlePanel().activeSelf());
    EXPECT_FALSE(GameManager::isStart);
    EXPECT_EQ(SavedLives(), c.lives);
    EXPECT_EQ(Hud().lives, c.lives);
    EXPECT_EQ(inkroll::Read(inkroll::Prefs(*engine), inkroll::PrefKeys::Level), 3);
  }
}

TEST_F(RunEnd, ConfirmingTheLastLifeLeavesNoneAndTheNextDeathOffersOnlyTheAd) {
  OpenMap(1);
  StartAndDie();
  ASSERT_TRUE(RebornPanel().activeSelf());
  EXPECT_LT(Element("RebornPanel/Win").transform().localScale().x, 0.1f);
  EXPECT_EQ(Played("Whoosh", inkroll::UIFailPanel::kWhooshVolume), 0);  // the revive offer is silent
  SettleWindows();
  EXPECT_FLOAT_EQ(Element("RebornPanel/Win").transform().localScale().x, 1.0f);
  OpenMap(1);
  Hud().OpenReborn();
  SettleWindows();
  Tap(Element("RebornPanel/Win/Confirm"));
  EXPECT_FALSE(RebornPanel().activeSelf());
  EXPECT_EQ(Hud().lives, 0);
  EXPECT_EQ(SavedLives(), 0);
  EXPECT_FALSE(Hud().heartList[0]->activeSelf());
  EXPECT_FALSE(Hud().heartList[1]->activeSelf());
  EXPECT_TRUE(Hud().readyPanel->activeSelf());
  EXPECT_TRUE(Ball().isReborn);

  const int adCount = GameManager::AdCount;
  StartAndDie();
  EXPECT_FALSE(RebornPanel().activeSelf());
  EXPECT_TRUE(FailPanel().activeInHierarchy());
  EXPECT_EQ(GameManager::AdCount, adCount + 1);
}

TEST_F(RunEnd, EachOpeningOfTheFailedPanelCountsOnceEvenAfterARevive) {
  OpenMap(0);
  const int adCount = GameManager::AdCount;
  StartAndDie();
  inkroll::UIFailPanel::Instance(*engine)->Reborn();
  runner->Step();
  StartAndDie();
  EXPECT_TRUE(FailPanel().activeInHierarchy());
  EXPECT_EQ(GameManager::AdCount, adCount + 2);
}

TEST_F(RunEnd, TwoDeadlyContactsAtOnceOpenTheFailedPanelOnce) {
  OpenMap(0);
  const int adCount = GameManager::AdCount;
  Hud().StartGame();
  runner->Step();
  Ball().Death();
  Ball().Death();
  runner->StepSeconds(inkroll::PlayerControl::kFailViewDelay + 0.1f);
  EXPECT_TRUE(FailPanel().activeInHierarchy());
  EXPECT_EQ(GameManager::AdCount, adCount + 1);
  EXPECT_EQ(Played("Whoosh", inkroll::UIFailPanel::kWhooshVolume), 1);
}

}  // namespace
