/*
 * Drives the title scene frame by frame and checks what the player sees and what is saved after
 * presses, purchases and reloads. A test first writes its preferences, then loads "Main" and steps
 * past the loading screen and the opening, and only then reads the title; values written later
 * would miss what the scene takes up as it loads. Checks compare three places that must agree: the
 * title's own fields, the preference store and the class-wide CoinManager::totalCoin. Tests that
 * loop over cases load the scene anew for each one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>

#include "economy/CoinManager.h"
#include "economy/UIDailyPanel.h"
#include "economy/UIStorePanel.h"
#include "foundation/LastTimeFormat.h"
#include "foundation/PrefKeys.h"
#include "foundation/Prefs.h"
#include "platform/clock/ClockSystem.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UIImage.h"
#include "platform/tween/TweenSystem.h"
#include "run/GameManager.h"
#include "scenes/GameFixture.h"
#include "screens/UIBegin.h"
#include "screens/UILoading.h"
#include "screens/UIMain.h"
#include "support/LogCapture.h"

namespace inkroll {
namespace {

// The title scene as the app opens it, on a fresh save, with a finger for its buttons.
class TitleScreen : public scenes_test::GameFixture {
 protected:
  // The base fixture goes first because both the store and the clock used below come from its
  // engine.
  void SetUp() override {
    GameFixture::SetUp();
    // Claimed today, so that the daily sign-in does not open over the buttons.
    Write(store(), PrefKeys::LastTime, FormatLastTime(clockservice::ClockOf(*engine)->Today()));
  }
  prefs::PreferenceStore& store() { return *Prefs(*engine); }

  // Loads "Main" and waits out the loading screen and the opening sequence.
  UIBegin& OpenTitle() {
    // EXPECT rather than ASSERT: a failed ASSERT returns without a value, which a function
    // returning a reference cannot do.
    EXPECT_TRUE(runner->LoadScene("Main"));
    // The extra 0.1 seconds puts the checks beyond the end of the opening instead of on its last
    // frame.
    runner->StepSeconds(UILoading::kLoadingSeconds + UIBegin::kStartAt + UIBegin::kStartSeconds + 0.1f);
    return *UIBegin::Instance(*engine);
  }
  // Counts hearts by their own active flag, so the result does not depend on whether a parent is
  // hidden.
  int ShownHearts(UIBegin& title) {
    int n = 0;
    for (const auto& heart : title.heartList) n += heart->activeSelf() ? 1 : 0;
    return n;
  }
  // Corners 0 and 2 are diagonal, so half their sum is the centre: (100, 200) and (300, 260) give
  // (200, 230). No frame is run here; the caller must step before it looks for an effect.
  void Tap(engine::Transform& element) {
    const auto corners = engine::RectTransform::Of(element.gameObject()).ScreenCorners();
    runner->Tap((corners[0] + corners[2]) * 0.5f);
  }
  // The scene a press of the start button loads.
  std::string StartedScene(UIBegin& title) {
    // The step after the press lets the scene change take place before the name is read. The title
    // passed in has been left by then, so a further start needs a new OpenTitle.
    Tap(*title.gameStart);
    runner->Step();
    return engine->activeSceneName();
  }
};

TEST_F(TitleScreen, ANewPlayerSeesNoHeartsTheLivesOfferAndTheFirstMagnetLevel) {
  UIBegin& title = OpenTitle();
  EXPECT_EQ(ShownHearts(title), 0);
  EXPECT_TRUE(title.livesUpgrade->activeSelf());
  EXPECT_EQ(title.upgradeLevel, 0);
  EXPECT_EQ(title.upgradeCoin, 100);
  EXPECT_EQ(title.upgradelevelText->text(), "0");
  EXPECT_EQ(title.upgradeCoinText->text(), "100");
  EXPECT_EQ(title.totalCoinText->text(), "0");
  EXPECT_EQ(StartedScene(title), "Map1");
}

// Samples the opening at three moments: just after loading, when the start button has no size yet,
// after the slide, when everything rests in place, and during the pulse.
TEST_F(TitleScreen, TheOpeningSlidesTheButtonsInAndPulsesTheStartButton) {
  ASSERT_TRUE(runner->LoadScene("Main"));
  runner->StepSeconds(UILoading::kLoadingSeconds + 0.05f);
  UIBegin& title = *UIBegin::Instance(*engine);
  runner->Step();
  EXPECT_FLOAT_EQ(title.gameStart->localScale().x, 0.0f);
  EXPECT_LT(title.logo->localScale().x, 0.2f);
  runner->StepSeconds(UIBegin::kStartAt + UIBegin::kStartSeconds + 0.05f);
  EXPECT_FLOAT_EQ(title.logo->localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(title.store->anchoredPosition().x, UIBegin::kLeftButtonsX);
  EXPECT_FLOAT_EQ(title.daily->anchoredPosition().x, UIBegin::kLeftButtonsX);
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(title.magneto->gameObject()).anchoredPosition().x, -300.0f);
  // Half a pulse later the scale must lie strictly between 1 and kPulseScale, so a button that
  // stands still fails as well as one that overshoots.
  runner->StepSeconds(UIBegin::kPulseSeconds * 0.5f);
  const float pulse = title.gameStart->localScale().x;
  EXPECT_GT(pulse, 1.0f);
  EXPECT_LT(pulse, UIBegin::kPulseScale);
}

TEST_F(TitleScreen, HeartsShowTheSavedLivesAndReplaceTheOffer) {
  Write(store(), PrefKeys::Lives, 1);
  UIBegin& title = OpenTitle();
  EXPECT_EQ(ShownHearts(title), 1);
  EXPECT_FALSE(title.livesUpgrade->activeSelf());
}

// The second reward is the telling one: with two lives already saved, adding would give four,
// while setting leaves two.
TEST_F(TitleScreen, TheLivesRewardSetsTwoLivesNotTwoMore) {
  UIBegin& title = OpenTitle();
  title.RewardLives();
  EXPECT_EQ(Read(store(), PrefKeys::Lives), 2);
  EXPECT_EQ(ShownHearts(title), 2);
  EXPECT_FALSE(title.livesUpgrade->activeSelf());
  title.RewardLives();
  EXPECT_EQ(Read(store(), PrefKeys::Lives), 2);
}

// Level 3 still costs 100 and level 4 is the first at 200. Negative levels cost the same as level
// 0, and from some level at or below 95 the price stays at 2147483647, the largest int, instead of
// wrapping to a negative number.
TEST_F(TitleScreen, MagnetPricesRiseInStepsOfAHundredAndNeverOverflow) {
  struct Case {
    int level;
    int price;
  };
  const Case cases[] = {{0, 100},   {3, 100},   {4, 200},  {6, 200},         {7, 300},          {8, 400},
                        {9, 500},   {10, 600},  {11, 700}, {12, 800},        {13, 1000},        {14, 1200},
                        {15, 1500}, {20, 3800}, {-4, 100}, {95, 2147483647}, {2000, 2147483647}};
  for (const Case c : cases) EXPECT_EQ(UIBegin::UpgradePrice(c.level), c.price) << c.level;
}

// At level 3 the price is 100, so 150 coins leave 50 and level 4 then asks 200. Exactly 100 coins
// are enough at level 0; with 99 nothing is taken, the level and price stay, and the tip appears.
TEST_F(TitleScreen, BuyingAMagnetLevelTakesItsPriceAndAShortfallShowsTheTip) {
  struct Case {
    int level;
    int coins;
    bool bought;
    int coinsLeft;
    int nextPrice;
  };
  const Case cases[] = {{3, 150, true, 50, 200}, {0, 100, true, 0, 100}, {0, 99, false, 99, 100}};
  for (const Case c : cases) {
    Write(store(), PrefKeys::MagnetoLevel, c.level);
    Write(store(), PrefKeys::TotalCoin, c.coins);
    UIBegin& title = OpenTitle();
    title.Upgrade();
    runner->Step();
    EXPECT_EQ(CoinManager::totalCoin, c.coinsLeft) << c.level << " " << c.coins;
    EXPECT_EQ(Read(store(), PrefKeys::TotalCoin), c.coinsLeft);
    EXPECT_EQ(Read(store(), PrefKeys::MagnetoLevel), c.bought ? c.level + 1 : c.level);
    EXPECT_EQ(title.upgradeCoin, c.nextPrice);
    EXPECT_EQ(CoinManager::Instance(*engine)->coinTips->activeSelf(), !c.bought);
  }
}

// Level 50 is the last that can be upgraded and 51 is the maximum. The huge balance makes sure
// that a refusal comes from the limit and not from a lack of coins.
TEST_F(TitleScreen, TheMagnetStopsAtItsMaximumWithinAVisitAndOnTheNext) {
  Write(store(), PrefKeys::MagnetoLevel, 50);
  Write(store(), PrefKeys::TotalCoin, 2000000000);
  UIBegin& title = OpenTitle();
  Tap(title.magneto->transform());
  runner->Step();
  EXPECT_EQ(Read(store(), PrefKeys::MagnetoLevel), 51);
  EXPECT_EQ(title.upgradelevelText->text(), "Max");
  EXPECT_FALSE(title.magneto->interactable());
  // Taken after the first purchase, so that the comparison below shows only what the second
  // attempt costs.
  const int coins = CoinManager::totalCoin;
  title.Upgrade();  // what a press would do if it reached the button
  runner->Step();
  EXPECT_EQ(Read(store(), PrefKeys::MagnetoLevel), 51);
  EXPECT_EQ(CoinManager::totalCoin, coins);
  UIBegin& again = OpenTitle();
  EXPECT_EQ(again.upgradelevelText->text(), "Max");
  EXPECT_FALSE(again.magneto->interactable());
}

// The title shows the ball the next run plays: buying a ball and putting it in use in the
// store changes the title's ball at once, not only at the next visit.
TEST_F(TitleScreen, TheTitleBallIsTheOneTheStorePutsInUse) {
  Write(store(), PrefKeys::TotalCoin, 1000);
  UIBegin& title = OpenTitle();
  engine::Transform* ball = title.transform().Find("Ball");
  ASSERT_NE(ball, nullptr);
  const auto* picture = ball->gameObject().GetComponent<engine::UIImage>();
  ASSERT_NE(picture, nullptr);
  const engine::SpriteRef first = picture->sprite;
  title.OpenStore();
  runner->Step(2);
  UIStorePanel& shop = *title.storePanel;
  // Guards the index 3 used below; a shorter list ends the test here instead of reading past its
  // end.
  ASSERT_GT(shop.ballList.size(), 3u);
  ASSERT_EQ(shop.showBallList.front(), first) << "a fresh save's title shows ball 0";
  // The order matters: UnlockItem and UsedItem name no ball themselves and follow the one picked
  // here.
  shop.Pick(*shop.ballList[3]);
  shop.UnlockItem();
  EXPECT_EQ(picture->sprite, first) << "a ball bought but not used leaves the title as it was";
  shop.UsedItem();
  EXPECT_EQ(picture->sprite, shop.showBallList[3]);
  // Closing the store must not bring the earlier picture back, hence the same check again after
  // two frames.
  shop.UnActive();
  runner->Step(2);
  EXPECT_EQ(picture->sprite, shop.showBallList[3]);
}

// Each map covers five levels: 1 to 5 are Map1, 6 begins Map2, and 46 to 50 are Map10. Zero and
// negative levels fall back to Map1.
TEST_F(TitleScreen, StartLoadsTheMapOfTheSavedLevel) {
  struct Case {
    int level;
    const char* scene;
  };
  for (const Case c : {Case{1, "Map1"}, Case{5, "Map1"}, Case{6, "Map2"}, Case{46, "Map10"},
                       Case{50, "Map10"}, Case{0, "Map1"}, Case{-3, "Map1"}}) {
    Write(store(), PrefKeys::Level, c.level);
    EXPECT_EQ(StartedScene(OpenTitle()), c.scene) << c.level;
  }
}

// Only variety is required, not particular maps: twelve starts must reach at least two different
// scenes.
TEST_F(TitleScreen, ALevelAboveFiftyStartsOnMapsThatVary) {
  Write(store(), PrefKeys::Level, 51);
  std::set<std::string> maps;
  for (int i = 0; i < 12; ++i) maps.insert(StartedScene(OpenTitle()));
  EXPECT_GT(maps.size(), 1u);
}

TEST_F(TitleScreen, StartHidesNothingButStopsEveryTween) {
  UIBegin& title = OpenTitle();
  // Without a running tween beforehand, the zero below would prove nothing.
  ASSERT_GT(tween::Tweens(*engine)->activeCount(), 0u);
  // Called directly and with no step before the check, so the tweens must have stopped within the
  // call itself.
  title.GameStart();
  EXPECT_EQ(tween::Tweens(*engine)->activeCount(), 0u);
}

TEST_F(TitleScreen, TheDailyPanelOpensByItselfOnALaterCalendarDay) {
  const std::chrono::year_month_day today = clockservice::ClockOf(*engine)->Today();
  // The first of this month less one day. On 15 March this is the end of February, whose day
  // number is higher than 15, so a comparison of day numbers alone would wrongly keep the panel
  // closed.
  const std::chrono::year_month_day lastMonthsEnd{std::chrono::sys_days{today.year() / today.month() / 1} -
                                                  std::chrono::days{1}};
  struct Case {
    std::string lastTime;
    bool opens;
  };
  const Case cases[] = {
      {FormatLastTime(lastMonthsEnd), true},  // an earlier month, whatever its day
      {FormatLastTime(today), false},
      {"not a date", true},  // read as the default date, long past
  };
  for (const Case& c : cases) {
    // Replaces the date of today that SetUp saved.
    Write(store(), PrefKeys::LastTime, c.lastTime);
    // A new capture for each case, so that a message from one date is not counted for the next.
    testing_support::LogCapture log;
    ASSERT_TRUE(runner->LoadScene("Main"));
    runner->StepSeconds(UILoading::kLoadingSeconds + 0.1f);
    UIDailyPanel& daily = *UIBegin::Instance(*engine)->dailyPanel;
    EXPECT_EQ(daily.gameObject().activeSelf(), c.opens) << c.lastTime;
    // The opening goes on either way.
    runner->StepSeconds(UIBegin::kStartAt + UIBegin::kStartSeconds);
    EXPECT_FLOAT_EQ(UIBegin::Instance(*engine)->logo->localScale().x, 1.0f);
    EXPECT_EQ(log.Contains("saved LastTime"), c.lastTime == "not a date");
  }
}

TEST_F(TitleScreen, TheLoadingScreenFillsOnceAndCountsOneOpportunity) {
  ASSERT_TRUE(runner->LoadScene("Main"));
  engine::GameObject* loading = engine->Find("Canvas/Loading");
  ASSERT_NE(loading, nullptr);
  auto* screen = loading->GetComponent<UILoading>();
  runner->Step();
  EXPECT_FLOAT_EQ(screen->slider->value(), 0.0f);
  EXPECT_EQ(engine->Find("Canvas/Main"), nullptr);
  runner->StepSeconds(UILoading::kLoadingSeconds * 0.5f);
  // Wide bounds: the bar has to be well under way at half time, but no exact curve is demanded.
  EXPECT_GT(screen->slider->value(), 0.2f);
  EXPECT_LT(screen->slider->value(), 0.8f);
  runner->StepSeconds(UILoading::kLoadingSeconds * 0.5f + 0.05f);
  EXPECT_EQ(engine->Find("Canvas/Loading"), nullptr);
  EXPECT_NE(engine->Find("Canvas/Main"), nullptr);
  EXPECT_EQ(GameManager::AdCount, 1);

  // Back from a map: the title shows at once and nothing more is counted.
  ASSERT_TRUE(runner->LoadScene("Map1"));
  runner->Step(2);
  UIMain::Instance(*engine)->BackMain();
  runner->Step(2);
  EXPECT_EQ(engine->activeSceneName(), "Main");
  EXPECT_EQ(engine->Find("Canvas/Loading"), nullptr);
  EXPECT_NE(engine->Find("Canvas/Main"), nullptr);
  EXPECT_EQ(GameManager::AdCount, 1);
}

}  // namespace
}  // namespace inkroll
