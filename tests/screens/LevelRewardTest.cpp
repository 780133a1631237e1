/*
 * Drives a won run's two reward panels in the game's own scenes and checks what they show, pay and
 * save. Win sets the level and the props and opens the level-complete panel, whose GetReward pays
 * the coins and, after a delay, brings up the gift panel. OpenGift goes straight to that gift
 * panel with a chosen fill. The results are read from the panels and from the preference store,
 * which holds level, coins, fill and lines. Values saved by one case are still there for the next
 * one in the same test, so the order of cases can matter.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "RunEndFixture.h"
#include "ads/AdRewardTable.h"
#include "economy/CoinManager.h"
#include "economy/UIGiftReward.h"
#include "foundation/IntArrayPrefs.h"
#include "platform/tween/TweenSystem.h"
#include "presentation/Localization.h"
#include "scenes/prefabs/AdRewards.h"
#include "screens/UISuccessPanel.h"
#include "screens/starFxController.h"

namespace screens_test {
namespace {

using inkroll::GameManager;
using inkroll::UIGiftReward;
using inkroll::UISuccessPanel;

// A won level's panels, reached as the finish reaches them: the level-complete reward and
// the gift progress that follows it.
class LevelReward : public RunEndFixture {
 protected:
  prefs::PreferenceStore& store() { return *inkroll::Prefs(*engine); }
  // Opens the map of `level` and finishes the run there with `props` companions collected.
  UISuccessPanel& Win(int level, int props) {
    inkroll::Write(store(), inkroll::PrefKeys::Level, level);
    OpenMap(0, GameManager::MapSceneFor(*engine, level));
    // The count has to be in place before OpenSettle, because the panel works its coins out from
    // it in the two frames below.
    Run().collectProps = props;
    Hud().OpenSettle(true);
    runner->Step(2);  // the panel starts and works its reward out
    return *UISuccessPanel::Instance(*engine);
  }
  int Shown(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    int n = 0;
    for (const auto& o : objects) n += o->activeSelf() ? 1 : 0;
    return n;
  }
  int StarsShown() {
    std::vector<engine::Ref<engine::GameObject>> stars;
    for (const auto& s : inkroll::starFxController::myStarFxController->starFX) stars.push_back(s);
    return Shown(stars);
  }
  // Opens the gift panel as the level-complete panel does, with the fill saved before.
  UIGiftReward& OpenGift(float storedFill) {
    // Zero writes nothing, so it means a fresh bar only while no fill is saved; a fill left by an
    // earlier case would be used instead.
    if (storedFill > 0.0f) inkroll::Write(store(), inkroll::PrefKeys::GiftProgress, storedFill);
    OpenMap(0);
    UIGiftReward& gift = *Hud().giftRewardPanel;
    Hud().OpenGiftReward();
    runner->Step();
    return gift;
  }
  std::vector<int> SavedLines() { return inkroll::GetIntArray(store(), inkroll::PrefKeys::LineArray); }
  bool HasFill() { return inkroll::Has(store(), inkroll::PrefKeys::GiftProgress); }
  float Fill() { return inkroll::Read(store(), inkroll::PrefKeys::GiftProgress); }
};

TEST_F(LevelReward, CoinsStarsAndLevelPointsFollowTheLevelAndTheProps) {
  struct Case {
    int level;
    int props;
    int minCoins;  // R drawn from 30 to the level, reversed below 30, plus 30 per prop
    int maxCoins;
    int stars;
    int points;
  };
  // The draw can give 30 but not the level itself: level 45 ends at 44 and level 12 starts at 13.
  // From level 10 on, the stars follow the props and stop at three, so 5 props show 3 stars yet
  // pay 5 * 30 = 150. Up to level 50 the points give the place within a group of five levels: 12
  // is the second of 11 to 15, and 30 the last of 26 to 30.
  const Case cases[] = {
      {1, 0, 2, 30, 3, 1},                             // reversed range: 2 to 30; three stars up to level 9
      {12, 2, 73, 90, 2, 2},                           // R from 13 to 30, + 60
      {30, 1, 60, 60, 1, 5},                           // R = 30 exactly
      {45, 0, 30, 44, 0, 5}, {20, 5, 171, 180, 3, 5},  // R from 21 to 30, + 150; no cap on the props counted
      {51, 0, 30, 50, 0, 0},                           // above level 50 no point is lit
  };
  for (const Case& c : cases) {
    UISuccessPanel& panel = Win(c.level, c.props);
    EXPECT_GE(panel.coins, c.minCoins) << c.level;
    EXPECT_LE(panel.coins, c.maxCoins) << c.level;
    EXPECT_EQ(panel.coinText->text(), std::string("+").append(std::to_string(panel.coins)));
    runner->StepSeconds(UISuccessPanel::kStarsAfter + 4 * 0.5f + 0.1f);
    EXPECT_EQ(StarsShown(), c.stars) << c.level;
    EXPECT_EQ(Shown(panel.pointList), c.points) << c.level;
  }
}

// The coins must be worked out before the prop count is raised to 3. Level 4 draws 5 to 30, so one
// prop pays 35 to 60, while three props would pay at least 95.
TEST_F(LevelReward, TheFirstNineLevelsShowThreeStarsButPayForTheRealProps) {
  UISuccessPanel& panel = Win(4, 1);
  EXPECT_GE(panel.coins, 5 + 30);
  EXPECT_LE(panel.coins, 30 + 30);
  EXPECT_EQ(Run().collectProps, 3);
}

TEST_F(LevelReward, StarsComeOneADelayApartEachWithItsSound) {
  UISuccessPanel& panel = Win(12, 2);
  (void)panel;
  const float delay = inkroll::starFxController::myStarFxController->delay;
  // The samples fall halfway between stars, at 0.5, 1.5 and 2.5 delays after kStarsAfter, so a
  // frame more or less does not change the count.
  runner->StepSeconds(UISuccessPanel::kStarsAfter + delay * 0.5f);
  EXPECT_EQ(StarsShown(), 0);
  runner->StepSeconds(delay);
  EXPECT_EQ(StarsShown(), 1);
  runner->StepSeconds(delay);
  EXPECT_EQ(StarsShown(), 2);
  EXPECT_EQ(Played("star", inkroll::starFxController::kStarVolume), 2);
  // Three more delays would be time enough for a third star; two props must still show two, and
  // the sequence must report its end.
  runner->StepSeconds(delay * 3);
  EXPECT_EQ(StarsShown(), 2);
  EXPECT_TRUE(inkroll::starFxController::myStarFxController->isEnd);
}

TEST_F(LevelReward, TheBonusShowsAtOnceAndTheSkipAfterTwoSeconds) {
  UISuccessPanel& panel = Win(12, 0);
  runner->StepSeconds(UISuccessPanel::kBonusSeconds + 0.1f);
  EXPECT_FLOAT_EQ(panel.bonus->localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(panel.no->localScale().x, 0.0f);
  runner->StepSeconds(UISuccessPanel::kSkipAt + UISuccessPanel::kSkipSeconds);
  EXPECT_FLOAT_EQ(panel.no->localScale().x, 1.0f);
}

TEST_F(LevelReward, TheRewardIsPaidOnceAndTheBonusDoublesIt) {
  for (const bool bonus : {false, true}) {
    UISuccessPanel& panel = Win(40, 1);
    // Read after Win, so the difference holds this panel's payment alone. Level 40 with one prop
    // shows 60 to 69 coins; with 60 shown, the plain reward adds 60 and the bonus 120, however
    // often GetReward is called.
    const int before = inkroll::CoinManager::totalCoin;
    const int shown = panel.coins;
    panel.GetReward(bonus);
    panel.GetReward(bonus);  // a second press, or a late ad reward
    runner->Step();
    EXPECT_EQ(inkroll::CoinManager::totalCoin, before + (bonus ? 2 * shown : shown)) << bonus;
    EXPECT_EQ(inkroll::Read(store(), inkroll::PrefKeys::TotalCoin), inkroll::CoinManager::totalCoin);
    EXPECT_FALSE(panel.gameObject().activeSelf());
    // The gift panel must still be hidden here, as it follows only once kGiftAfter has passed.
    EXPECT_FALSE(Element("GiftPanel").activeSelf());
    runner->StepSeconds(UISuccessPanel::kGiftAfter);
    EXPECT_TRUE(Hud().giftRewardPanel->gameObject().activeSelf()) << bonus;
  }
}

TEST_F(LevelReward, TheSkipControlTakesThePlainReward) {
  UISuccessPanel& panel = Win(40, 0);
  const int before = inkroll::CoinManager::totalCoin;
  // The control is scaled to zero until kSkipAt, so the tap waits until it has grown to full size.
  runner->StepSeconds(UISuccessPanel::kSkipAt + UISuccessPanel::kSkipSeconds + 0.1f);
  Tap(Element("SettlePanel/SuccessPanel/Win/No"));
  runner->Step();
  EXPECT_EQ(inkroll::CoinManager::totalCoin, before + panel.coins);
}

TEST_F(LevelReward, AFreshGiftBarSavesItsStepBeforeItFills) {
  UIGiftReward& gift = OpenGift(0.0f);
  // The new fill is in the store while the slider has hardly moved, so leaving during the
  // animation does not lose the step.
  EXPECT_FLOAT_EQ(Fill(), 0.15f);
  EXPECT_LT(gift.slider->value(), 0.05f);
  EXPECT_EQ(gift.progressText->text(), "0%");
  runner->StepSeconds(UIGiftReward::kFillSeconds + 0.05f);
  EXPECT_FLOAT_EQ(gift.slider->value(), 0.15f);
  EXPECT_EQ(gift.progressText->text(), "15%");
  // Of the 18 lines, the first is owned from the start, which leaves 17 locked.
  EXPECT_EQ(gift.lockLineList.size(), 17u);
  runner->StepSeconds(4.0f);
  EXPECT_FLOAT_EQ(gift.AdBtn->transform().localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(gift.noBtn->transform().localScale().x, 1.0f);
}

TEST_F(LevelReward, TheBarAtNinetyPercentOpensThePrizeAndStartsOver) {
  // The step of 0.15 takes 0.9 to 1.05, past a full bar, so the panel opens on the prize and the
  // saved fill is removed rather than carried over.
  UIGiftReward& gift = OpenGift(0.9f);
  EXPECT_FALSE(HasFill());
  EXPECT_TRUE(gift.rewardWin->activeSelf());
  EXPECT_FALSE(gift.win->activeSelf());
  const std::vector<int> lines = SavedLines();
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[0], 2);
  int won = 0;
  for (std::size_t i = 1; i < lines.size(); ++i) won += lines[i] == 1 ? 1 : 0;
  EXPECT_EQ(won, 1);
  EXPECT_NE(gift.giftSprite->sprite, nullptr);
}

TEST_F(LevelReward, TheAdReplacesTheStepWithAQuarter) {
  struct Case {
    float stored;
    bool prize;
  };
  // The quarter counts from the fill before this level's step: 0.6 becomes 0.85, not 0.6 + 0.15 +
  // 0.25 = 1.0. At 0.75 the step alone reaches 0.9 and gives no prize, but the ad reaches exactly
  // 1.0 and does.
  for (const Case c : {Case{0.6f, false}, Case{0.75f, true}}) {
    UIGiftReward& gift = OpenGift(c.stored);
    const int level = GameManager::level;
    gift.ADToProgress();
    runner->Step();
    if (c.prize) {
      EXPECT_FALSE(HasFill());
      EXPECT_TRUE(gift.rewardWin->activeSelf());
      continue;
    }
    EXPECT_FLOAT_EQ(Fill(), 0.85f);
    runner->StepSeconds(UIGiftReward::kCloseAfterAd + 0.05f);
    EXPECT_EQ(inkroll::Read(store(), inkroll::PrefKeys::Level), level + 1);
  }
}

// The ad replaces this level's step, so its button names the fill it leads to (a bar at
// 15 % read "+25%" and ended at 25 %), in the player's language.
TEST_F(LevelReward, TheAdButtonSaysTheFillItLeadsTo) {
  struct Case {
    float stored;
    const char* language;
    const char* label;
  };
  // The 0.0 case must stay first, since OpenGift saves nothing for it and would pick up the fill
  // of an earlier case. From 0.8 the quarter would make 105%, and the label stops at 100%.
  const Case cases[] = {
      {0.0f, "English", "Fill to 25%"}, {0.6f, "English", "Fill to 85%"}, {0.8f, "English", "Fill to 100%"},
      {0.3f, "Chinese", "提升至55%"},   {0.3f, "Arabic", "املأ حتى 55%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.stored));
    UIGiftReward& gift = OpenGift(c.stored);
    // The language changes while the panel is already open, so the label has to follow the change
    // and not just be right on opening.
    inkroll::Localization::Instance(*engine)->ChangeLanguage(c.language);
    runner->StepSeconds(UIGiftReward::kFillSeconds * 2 + UIGiftReward::kButtonSeconds);
    ASSERT_FLOAT_EQ(gift.AdBtn->transform().localScale().x, 1.0f);
    EXPECT_EQ(gift.AdBtn->gameObject().GetComponentInChildren<engine::Text>()->text(), c.label);
    // The next case's panel opens in English again before its own language is set.
    inkroll::Localization::Instance(*engine)->ChangeLanguage("English");
  }
}

TEST_F(LevelReward, ThePrizeIsAUniformPickAmongTheLockedLines) {
  UIGiftReward& gift = OpenGift(0.0f);
  std::map<int, int> picks;
  const std::vector<int> fresh = gift.lineArray;
  // 1700 picks over 17 lines average 100 each. The bounds of 50 and 150 lie about five standard
  // deviations away, so an even pick practically never fails them.
  for (int i = 0; i < 1700; ++i) {
    // Each pick starts from the same locked lines; otherwise a won line would drop out and later
    // picks would choose among fewer.
    gift.lineArray = fresh;
    gift.RandomLineSkin();
    for (std::size_t k = 0; k < gift.lineArray.size(); ++k)
      if (gift.lineArray[k] != fresh[k]) picks[static_cast<int>(k)] += 1;
  }
  ASSERT_EQ(picks.size(), 17u);
  EXPECT_EQ(picks.count(0), 0u);
  for (const auto& [line, n] : picks) {
    EXPECT_GT(n, 50) << line;
    EXPECT_LT(n, 150) << line;
  }
  // Asking again does not count the locked lines twice (the last pick is saved: 16 left).
  gift.LineIsFull();
  gift.LineIsFull();
  EXPECT_EQ(gift.lockLineList.size(), 16u);
}

TEST_F(LevelReward, ADamagedOrShortLineArrayKeepsEveryOwnedLine) {
  struct Case {
    const char* stored;
    std::vector<int> owned;  // indices that must stay owned
  };
  // An unreadable entry must not cost the lines after it: in the first case index 3 stays owned
  // behind the x. The short array has to grow to at least 18 entries, and the long one has a
  // single locked line, index 17.
  const Case cases[] = {
      {"2|1|x|1", {0, 1, 3}}, {"1|2", {0, 1}}, {"2|1|1|1|1|1|1|1|1|1|1|1|1|1|1|1|1|0|1|1", {16}}};
  for (const Case& c : cases) {
    store().SetString("LineArray", c.stored);
    // At 0.9 the panel opens on a prize at once, and that is what saves the repaired array. The
    // prize may land on any locked line, so only the lines owned before are compared.
    OpenGift(0.9f);
    const std::vector<int> lines = SavedLines();
    ASSERT_GE(lines.size(), 18u) << c.stored;
    for (int i : c.owned) EXPECT_NE(lines[static_cast<std::size_t>(i)], 0) << c.stored << " " << i;
  }
  // The one locked line of the last case was the prize; from now on the panel is skipped.
  EXPECT_NE(SavedLines()[17], 0);
  const int level = inkroll::Read(store(), inkroll::PrefKeys::Level);
  // With every line owned there is nothing to win, so opening the panel moves straight on to the
  // next level.
  OpenGift(0.0f);
  runner->Step();
  EXPECT_EQ(inkroll::Read(store(), inkroll::PrefKeys::Level), level + 1);
}

TEST_F(LevelReward, PanelsTheSceneDoesNotHoldDoNothing) {
  // A late ad reward for panels that are hidden: their lookups give nothing and the reward
  // dispatch finds no receiver, so nothing is paid and the run does not move on.
  OpenMap(0);
  const int level = inkroll::Read(store(), inkroll::PrefKeys::Level);
  const int coins = inkroll::CoinManager::totalCoin;
  EXPECT_EQ(UIGiftReward::Instance(*engine), nullptr);
  EXPECT_EQ(UISuccessPanel::Instance(*engine), nullptr);
  const inkroll::AdRewardTable rewards = inkroll::scenes::GameAdRewards();
  EXPECT_FALSE(rewards.Dispatch(*engine, "AddProgress"));
  EXPECT_FALSE(rewards.Dispatch(*engine, "Bonus"));
  // Time for a delayed payment or panel to show itself before the values are compared.
  runner->StepSeconds(2.0f);
  EXPECT_EQ(inkroll::Read(store(), inkroll::PrefKeys::Level), level);
  EXPECT_EQ(inkroll::CoinManager::totalCoin, coins);
  EXPECT_FALSE(Hud().giftRewardPanel->gameObject().activeSelf());
  EXPECT_FALSE(HasFill());
}

TEST_F(LevelReward, LeavingThePanelStopsEveryTweenAndMovesOnOnce) {
  UIGiftReward& gift = OpenGift(0.3f);
  const int level = GameManager::level;
  // Some tween must be running first, or the zero count after closing would prove nothing.
  ASSERT_GT(tween::Tweens(*engine)->activeCount(), 0u);
  gift.CloseAllWin();
  // The second call must not raise the level again.
  gift.CloseAllWin();
  EXPECT_EQ(tween::Tweens(*engine)->activeCount(), 0u);
  EXPECT_EQ(inkroll::Read(store(), inkroll::PrefKeys::Level), level + 1);
  runner->Step();
  EXPECT_EQ(engine->activeSceneName(), "Map1");
}

}  // namespace
}  // namespace screens_test
