/*
 * Drives the store panel by taps and direct calls, checking purchases, skin choice, tab changes
 * and recovery from damaged saves. Each kind of skin is saved as an array with one state per skin,
 * beside a separate index of the skin in use (BallSkin, LineSkin). OpenStore reads them; a pick
 * followed by unlock or use changes the items and writes the preferences. NextRunBall and
 * NextRunLine then load Map1 to confirm that the run uses what the store showed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/IntArrayPrefs.h"
#include "foundation/SkinInventory.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/haptics/Haptics.h"
#include "run/GameManager.h"
#include "run/LineDrawer.h"
#include "run/PlayerControl.h"
#include "scenes/PanelsFixture.h"
#include "scenes/art/BallArt.h"
#include "scenes/art/LineArt.h"
#include "support/LogCapture.h"

namespace {

using namespace inkroll;  // NOLINT: the game's names read as the game writes them

// The store as the player meets it: opened on the title screen, items and controls tapped.
class StorePanel : public scenes_test::PanelsFixture {
 protected:
  void OpenStore() {
    Visit();
    Open(*store);
  }
  inkroll::Item& Ball(int i) { return *store->ballList[static_cast<std::size_t>(i)].Get(); }
  inkroll::Item& Line(int i) { return *store->lineList[static_cast<std::size_t>(i)].Get(); }
  void TapBall(int i) { Tap(*store, "Win/BallPanel/Item" + std::to_string(i)); }
  void TapLine(int i) { Tap(*store, "Win/LinePanel/Item" + std::to_string(i)); }
  void TapUnlock() { Tap(*store, "Win/Unlock"); }
  void TapUse() { Tap(*store, "Win/Use"); }
  void TapTab(bool balls) { Tap(*store, balls ? "Win/Tabs/BallTab" : "Win/Tabs/LineTab"); }
  // A control counts as shown only if its parents are active too, so one inside a hidden panel
  // reads as hidden.
  bool Shown(const std::string& path) { return Element(*store, path).activeInHierarchy(); }
  // Returns the raw saved text, so tests compare it with an encoded array and notice any
  // rewriting.
  std::string Saved(inkroll::IntArrayPref key) { return prefs().GetString(key.key); }
  bool TipShown() { return inkroll::CoinManager::Instance(*engine)->coinTips->activeSelf(); }
  // Which of the three action controls shows: 0 unlock, 1 use, 2 the in-use label, -1 none.
  int ShownControl() {
    for (int k = 0; k < 3; ++k) {
      if (store->btnList[static_cast<std::size_t>(k)]->activeSelf()) return k;
    }
    return -1;
  }
  static std::string Array(std::vector<int> values) { return inkroll::EncodeIntArray(values); }
  // The array of a new player. States are 0 for locked, 1 for owned and 2 for in use, so only skin
  // 0 starts out usable.
  static std::vector<int> Default(std::size_t count) {
    std::vector<int> v(count, 0);
    v[0] = 2;
    return v;
  }
  // The ball skin and the line template the next run plays.
  std::string NextRunBall() {
    EXPECT_TRUE(runner->LoadScene("Map1"));
    runner->Step(2);
    auto* ball = inkroll::GameManager::Instance(*engine)->player->GetComponent<inkroll::PlayerControl>();
    return ball->ballSprite->sprite->name;
  }
  // Finds which entry of LineList the level's drawer holds as its template. With no match it
  // returns the list size, which cannot be mistaken for a valid index.
  std::size_t NextRunLine() {
    EXPECT_TRUE(runner->LoadScene("Map1"));
    runner->Step(2);
    const auto& list = inkroll::GameManager::Instance(*engine)->LineList;
    const auto drawers = engine->FindObjectsOfType<inkroll::LineDrawer>();
    EXPECT_EQ(drawers.size(), 1u);
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i] == drawers.front()->lineTemplate) return i;
    }
    return list.size();
  }
};

TEST_F(StorePanel, FirstStartPutsSkinZeroOfEachKindInUseAndSavesBothArrays) {
  OpenStore();
  EXPECT_EQ(Ball(0).status, ItemStatusType::Use);
  EXPECT_TRUE(Ball(0).used->activeSelf());
  EXPECT_EQ(store->usedBall.Get(), &Ball(0));
  EXPECT_EQ(Line(0).status, ItemStatusType::Use);
  EXPECT_EQ(store->usedLine.Get(), &Line(0));
  EXPECT_EQ(Saved(PrefKeys::BallArray), Array(Default(25)));
  EXPECT_EQ(Saved(PrefKeys::LineArray), Array(Default(18)));
  // Every other ball shows its price, rising down the page; locked lines show no price.
  EXPECT_EQ(Ball(1).priceText->text(), "200");
  EXPECT_EQ(Ball(24).priceText->text(), "2500");
  EXPECT_TRUE(Shown("Win/BallPanel/Item1/Price"));
  EXPECT_FALSE(Shown("Win/BallPanel/Item0/Price"));
  EXPECT_EQ(Line(4).priceText->text(), "");
  EXPECT_FALSE(Line(4).button->interactable());
  // The previews show the skins in use.
  EXPECT_EQ(store->targetBall->sprite->name, inkroll::art::BallArt::SkinName(0));
}

TEST_F(StorePanel, ABallIsBoughtWithExactlyItsPriceAndRefusedOneCoinShort) {
  struct Case {
    int coins;
    bool bought;
  };
  // Ball 1 costs 200, so the pair sits on either side of the limit: 200 buys it and leaves 0,
  // while 199 is refused and stays 199.
  for (const Case c : {Case{200, true}, Case{199, false}}) {
    SetCoins(c.coins);
    // The first case saves ball 1 as owned; without this the second would open with nothing left
    // to buy.
    Delete(prefs(), PrefKeys::BallArray);
    OpenStore();
    TapBall(1);
    EXPECT_EQ(ShownControl(), 0) << c.coins;
    const int buys = Played("Buy");
    // Drops the calls made by earlier taps, so the count below belongs to the unlock press alone.
    haptics::HapticsOf(*engine)->ClearCalls();
    TapUnlock();
    // One press gives one haptic call whether the purchase succeeds or not.
    EXPECT_EQ(haptics::HapticsOf(*engine)->calls().size(), 1u);
    // On a refusal this stays the default array, which proves that a failed purchase saves no
    // change.
    std::vector<int> expected = Default(25);
    if (c.bought) {
      expected[1] = 1;
      EXPECT_EQ(inkroll::CoinManager::totalCoin, 0);
      EXPECT_EQ(Read(prefs(), PrefKeys::TotalCoin), 0);
      EXPECT_EQ(Ball(1).status, ItemStatusType::Free);
      EXPECT_FALSE(Shown("Win/BallPanel/Item1/Price"));
      // The unlock control gives way to the use control: buying a ball does not yet put it in use.
      EXPECT_EQ(ShownControl(), 1);
      EXPECT_EQ(Played("Buy"), buys + 1);
      EXPECT_FALSE(TipShown());
    } else {
      EXPECT_EQ(inkroll::CoinManager::totalCoin, 199);
      EXPECT_EQ(Ball(1).status, ItemStatusType::Lock);
      EXPECT_EQ(ShownControl(), 0);
      EXPECT_EQ(Played("Buy"), buys);
      EXPECT_TRUE(TipShown());
    }
    EXPECT_EQ(Saved(PrefKeys::BallArray), Array(expected)) << c.coins;
  }
}

TEST_F(StorePanel, UsingABoughtBallFreesTheOldOneAndTheNextRunShowsIt) {
  SetCoins(10000);
  OpenStore();
  TapBall(7);
  TapUnlock();
  // Putting the ball in use is a step of its own after the purchase, and acts on the ball still
  // picked.
  TapUse();
  EXPECT_EQ(Ball(0).status, ItemStatusType::Free);
  EXPECT_FALSE(Ball(0).used->activeSelf());
  EXPECT_EQ(Ball(7).status, ItemStatusType::Use);
  EXPECT_TRUE(Ball(7).used->activeSelf());
  EXPECT_EQ(ShownControl(), 2);
  EXPECT_EQ(Read(prefs(), PrefKeys::BallSkin), 7);
  std::vector<int> expected(25, 0);
  // The old skin drops from 2 to 1, not to 0: it leaves use but stays owned.
  expected[0] = 1;
  expected[7] = 2;
  EXPECT_EQ(Saved(PrefKeys::BallArray), Array(expected));
  EXPECT_EQ(store->targetBall->sprite->name, inkroll::art::BallArt::SkinName(7));
  EXPECT_EQ(NextRunBall(), inkroll::art::BallArt::SkinName(7));
}

TEST_F(StorePanel, AnOwnedLineIsUsedAndTheNextRunDrawsWithIt) {
  std::vector<int> lines = Default(18);
  // Lines carry no price, so ownership has to be put into the save before the store opens.
  lines[3] = 1;
  prefs().SetString(PrefKeys::LineArray.key, Array(lines));
  OpenStore();
  // The store opens on the balls, so the line tab has to be chosen before a line can be tapped.
  TapTab(false);
  EXPECT_TRUE(store->linePanel->activeSelf());
  EXPECT_FALSE(store->ballPanel->activeSelf());
  TapLine(3);
  EXPECT_EQ(store->targetLine->sprite->name, inkroll::art::LineArt::IconName(3));
  EXPECT_EQ(ShownControl(), 1);
  TapUse();
  EXPECT_EQ(Read(prefs(), PrefKeys::LineSkin), 3);
  lines[0] = 1;
  lines[3] = 2;
  EXPECT_EQ(Saved(PrefKeys::LineArray), Array(lines));
  EXPECT_EQ(NextRunLine(), 3u);
}

TEST_F(StorePanel, ALockedLineRefusesThePick) {
  OpenStore();
  TapTab(false);
  TapLine(5);
  EXPECT_EQ(store->selectedItem.Get(), nullptr);
  EXPECT_FALSE(Line(5).selected->activeSelf());
  // Even when asked directly, a locked line is never picked, so nothing can buy it.
  Line(5).SelectedItem();
  EXPECT_EQ(store->selectedItem.Get(), nullptr);
  // With ample coins, the refusal below can only come from the missing pick, not from the wallet.
  SetCoins(5000);
  store->UnlockItem();
  EXPECT_EQ(inkroll::CoinManager::totalCoin, 5000);
  EXPECT_EQ(Line(5).status, ItemStatusType::Lock);
}

TEST_F(StorePanel, ATabChangeClearsThePick) {
  SetCoins(5000);
  OpenStore();
  TapBall(2);
  EXPECT_EQ(store->selectedItem.Get(), &Ball(2));
  TapTab(false);
  TapTab(true);
  EXPECT_EQ(store->selectedItem.Get(), nullptr);
  store->UnlockItem();  // the unlock control still shows: it only shows the tip
  EXPECT_TRUE(TipShown());
  EXPECT_EQ(inkroll::CoinManager::totalCoin, 5000);
  // With nothing picked, use must change nothing either: the saved index stays 0 and ball 2 stays
  // locked.
  store->UsedItem();
  EXPECT_EQ(Read(prefs(), PrefKeys::BallSkin), 0);
  EXPECT_EQ(Ball(2).status, ItemStatusType::Lock);
}

TEST_F(StorePanel, AnOwnedSkinIsNeverChargedAgainAndALockedOneNeverUsed) {
  SetCoins(1000);
  OpenStore();
  TapBall(1);
  TapUnlock();
  ASSERT_EQ(inkroll::CoinManager::totalCoin, 800);
  // The bought ball is still the pick, so this would take another 200 if ownership were not
  // checked.
  store->UnlockItem();  // bought already
  EXPECT_EQ(inkroll::CoinManager::totalCoin, 800);
  TapBall(2);
  // Called directly because a locked pick shows the unlock control, not the use control.
  store->UsedItem();  // not owned
  EXPECT_EQ(Ball(2).status, ItemStatusType::Lock);
  EXPECT_EQ(Read(prefs(), PrefKeys::BallSkin), 0);
  EXPECT_EQ(store->usedBall.Get(), &Ball(0));
}

TEST_F(StorePanel, TheAdRewardPaysFourHundred) {
  SetCoins(50);
  OpenStore();
  // Calls the reward step by itself; 50 + 400 = 450 must reach both the running total and the
  // save.
  store->AdReward();
  EXPECT_EQ(inkroll::CoinManager::totalCoin, 450);
  EXPECT_EQ(Read(prefs(), PrefKeys::TotalCoin), 450);
}

TEST_F(StorePanel, ANarrowTabStripBringsTheTabsInToKeepThemOffTheMiddle) {
  OpenStore();
  engine::Transform* strip = store->tabList[0]->transform().parent();
  ASSERT_NE(strip, nullptr);
  engine::RectTransform::Of(strip->gameObject()).SetSize({900.0f, 120.0f});
  store->ShowTabAdapt();
  // The offsets are equal and opposite, so the two tabs come in by the same amount.
  EXPECT_FLOAT_EQ(store->tabList[0]->rectTransform().anchoredPosition().x, 180.0f);
  EXPECT_FLOAT_EQ(store->tabList[1]->rectTransform().anchoredPosition().x, -180.0f);
}

// Damaged saves: the store still opens, exactly one skin of each kind is in use, every
// entry that reads as owned stays owned, reading writes nothing, and the next run plays
// the skin the store shows in use.
TEST_F(StorePanel, DamagedSkinArraysOpenTheStoreAndLoseNoOwnedSkin) {
  // With 26 entries the array is one longer than the list of 25 balls; the extra one is marked
  // owned.
  std::vector<int> longer(26, 0);
  longer[0] = 1;
  longer[4] = 2;
  longer[25] = 1;
  struct Case {
    const char* what;
    std::string text;
    std::vector<int> owned;  // the skins that must read as owned
    int used;                // the skin in use
  };
  // An empty piece keeps its place, so "1||2" still puts skin 2 in use. When several entries say
  // in use the last one wins: 25 twos give skin 24, and the others stay owned. When none does,
  // skin 0 is used.
  const std::vector<Case> cases = {
      {"empty", "", {0}, 0},
      {"empty piece", "1||2", {0, 2}, 2},
      {"not numbers", "a|b", {0}, 0},
      {"too short", "1|1|2", {0, 1, 2}, 2},
      {"too long", Array(longer), {0, 4}, 4},
      {"every entry in use", Array(std::vector<int>(25, 2)), {0, 5, 12, 24}, 24},
      {"none in use", "1|0|1|1", {0, 2, 3}, 0},
      {"out of range entries", "1|7|-1|2", {0, 3}, 3},
  };
  for (const Case& c : cases) {
    prefs().SetString(PrefKeys::BallArray.key, c.text);
    // A saved index could override the array, so it is removed to let the damaged text alone
    // decide.
    Delete(prefs(), PrefKeys::BallSkin);
    testing_support::LogCapture log;
    OpenStore();
    ASSERT_TRUE(store->loaded()) << c.what;
    EXPECT_TRUE(log.Contains("BallArray")) << c.what;
    // Counting over the whole list catches a second skin left in use, which checking the expected
    // one alone would miss.
    int inUse = 0;
    for (int i = 0; i < 25; ++i) inUse += Ball(i).status == ItemStatusType::Use ? 1 : 0;
    EXPECT_EQ(inUse, 1) << c.what;
    EXPECT_EQ(Ball(c.used).status, ItemStatusType::Use) << c.what;
    for (int i : c.owned) EXPECT_TRUE(Ball(i).Owned()) << c.what << " skin " << i;
    EXPECT_EQ(Saved(PrefKeys::BallArray), c.text) << c.what << ": reading rewrote the save";
    EXPECT_EQ(NextRunBall(), inkroll::art::BallArt::SkinName(c.used)) << c.what;
  }
}

// The gift prize reads the same damaged text for lines: the prize comes from the locked
// lines only and its save keeps every line the text showed as owned.
TEST_F(StorePanel, AGiftPrizeAfterADamagedLineArrayKeepsEveryOwnedLine) {
  // The last text marks all 18 lines as in use, so no line is locked and the loop skips it: there
  // is no prize to give.
  const std::vector<std::string> texts = {"", "1||2", "a|b", "1|1|2", Array(std::vector<int>(18, 2))};
  for (const std::string& text : texts) {
    prefs().SetString(PrefKeys::LineArray.key, text);
    SkinInventory lines = SkinInventory::LoadLines(prefs());
    // A copy taken before Grant, which changes the inventory in place.
    const std::vector<int> before = lines.states;
    const std::vector<int> locked = lines.Locked();
    if (locked.empty()) continue;
    lines.Grant(static_cast<std::size_t>(locked.back()));
    ASSERT_TRUE(lines.Save(prefs(), PrefKeys::LineArray));
    const SkinInventory after = SkinInventory::LoadLines(prefs());
    // An empty problem on reloading shows that the save replaced the damaged text with a
    // well-formed array.
    EXPECT_EQ(after.problem, "") << text;
    for (std::size_t i = 0; i < before.size(); ++i) {
      // Any state but 0 means owned, so a line may move between owned and in use but must not
      // become locked.
      if (before[i] != 0) {
        EXPECT_NE(after.states[i], 0) << text << " line " << i;
      }
    }
    // A granted line is owned but not put in use, so the player's choice stands.
    EXPECT_EQ(after.StatusOf(static_cast<std::size_t>(locked.back())), ItemStatusType::Free) << text;
  }
}

TEST_F(StorePanel, ASaveAfterADamagedReadKeepsEveryOwnedSkinAndTheEntriesPastTheList) {
  // 27 entries for 25 balls: indexes 25 and 26 belong to no item, yet their values must survive
  // the save.
  std::vector<int> longer(27, 0);
  longer[3] = 2;
  longer[25] = 1;
  longer[26] = 2;
  prefs().SetString(PrefKeys::BallArray.key, Array(longer));
  Write(prefs(), PrefKeys::BallSkin, 9);  // not owned: the array's own choice holds
  // Exactly the price of ball 1, the purchase that triggers the save under test.
  SetCoins(200);
  OpenStore();
  EXPECT_EQ(store->usedBall.Get(), &Ball(3));
  TapBall(1);
  TapUnlock();
  // Starting from the damaged array keeps skin 3 in use and the two extra entries at 1 and 2; only
  // skins 0 and 1 change.
  std::vector<int> expected = longer;
  expected[0] = 1;  // the starter skin is every player's
  expected[1] = 1;
  EXPECT_EQ(Saved(PrefKeys::BallArray), Array(expected));
}

TEST_F(StorePanel, TheUsedSkinDisagreeingWithTheArrayFollowsTheSavedIndexWhenOwned) {
  std::vector<int> balls = Default(25);
  // Skin 6 is owned while the array names skin 0 as in use. Ownership is what lets the saved index
  // win; an index pointing to a locked skin is ignored.
  balls[6] = 1;
  prefs().SetString(PrefKeys::BallArray.key, Array(balls));
  Write(prefs(), PrefKeys::BallSkin, 6);  // saved first when the player picked skin 6
  OpenStore();
  EXPECT_EQ(store->usedBall.Get(), &Ball(6));
  // The skin the array named is demoted to owned, so a single ball remains in use.
  EXPECT_EQ(Ball(0).status, ItemStatusType::Free);
  EXPECT_EQ(NextRunBall(), inkroll::art::BallArt::SkinName(6));
}

}  // namespace
