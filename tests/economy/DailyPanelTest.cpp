/*
 * Plays the daily sign-in panel by taps on the title screen, then checks the slots, the wallet,
 * the tip and the saved preferences. A typical test calls OpenDaily, presses with TapSlot and
 * reads the outcome through Row or TipText. Two saved values carry a claim from one visit to the
 * next: SignNum counts claims and LastTime holds the date of the latest. PassDays makes real days
 * go by, while MoveDeviceClock shifts only the clock that must not earn a claim.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "foundation/LastTimeFormat.h"
#include "scenes/PanelsFixture.h"
#include "support/LogCapture.h"

namespace {

using namespace inkroll;  // NOLINT: the game's names read as the game writes them
using namespace std::chrono_literals;

// The daily sign-in as the player meets it: the title screen visited on real days, slots
// tapped, the device clock moved.
class DailyPanel : public scenes_test::PanelsFixture {
 protected:
  void OpenDaily() {
    Visit();
    Open(*daily);
  }
  DailyReward& Slot(int day) { return *daily->rewardsList[static_cast<std::size_t>(day)].Get(); }
  // Days are 0-based in these tests but the scene counts from one, so day 0 taps Win/Day1.
  void TapSlot(int day) { Tap(*daily, "Win/Day" + std::to_string(day + 1)); }
  // What a slot shows: 'c' claimable, 'g' claimed, '-' its built look.
  char Look(int day) {
    // The claimable background is looked at first, so it decides the letter if both are active.
    if (Slot(day).getBg->activeSelf()) return 'c';
    if (Slot(day).gotBg->activeSelf()) return 'g';
    return '-';
  }
  std::string Row() {
    std::string row;
    // One letter per slot in day order: two claims made and a third due reads "ggc----".
    for (int day = 0; day < UIDailyPanel::kSlotCount; ++day) row += Look(day);
    return row;
  }
  bool TipShown() { return daily->tips->gameObject().activeSelf(); }
  std::string TipText() { return daily->tips->gameObject().GetComponentInChildren<engine::Text>()->text(); }
  std::string Today() {
    // Flooring drops the time of day, and the shared formatter gives the same text form as the
    // saved LastTime, so the two compare as strings.
    return FormatLastTime(std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(days.wall)});
  }
};

TEST_F(DailyPanel, AFreshInstallClaimsTheFirstSlotOnceThatDay) {
  SetCoins(10);
  OpenDaily();
  EXPECT_EQ(Row(), "c------");
  EXPECT_EQ(Slot(0).rewardCoinText->text(), "X100");
  TapSlot(0);
  EXPECT_EQ(CoinManager::totalCoin, 110);
  EXPECT_EQ(Read(prefs(), PrefKeys::SignNum), 1);
  EXPECT_EQ(Read(prefs(), PrefKeys::LastTime), Today());
  EXPECT_EQ(Row(), "g------");
  EXPECT_FALSE(Slot(0).button->interactable());
  TapSlot(1);  // a later slot
  EXPECT_TRUE(TipShown());
  EXPECT_EQ(CoinManager::totalCoin, 110);

  // Back on the title screen later that day: the claim shows, nothing pays.
  days.PassDays(0);
  OpenDaily();
  EXPECT_EQ(Row(), "g------");
  // Slot 0 is already claimed, slot 1 is next in turn and slot 6 ends the row; none of them may
  // pay before the date changes.
  for (int day : {0, 1, 6}) {
    TapSlot(day);
    EXPECT_TRUE(TipShown()) << day;
  }
  EXPECT_EQ(CoinManager::totalCoin, 110);
  EXPECT_EQ(Read(prefs(), PrefKeys::SignNum), 1);
}

TEST_F(DailyPanel, EachNewDayOffersTheNextSlotAndTheSeventhClaimWrapsTheRow) {
  struct Claim {
    std::string row;  // before the claim
    int total;        // the coins after it: 100, 150, 200, 250, 300, 400, 600, then 100 again
  };
  const std::vector<Claim> claims = {{"c------", 100},  {"gc-----", 250},  {"ggc----", 450},
                                     {"gggc---", 700},  {"ggggc--", 1000}, {"gggggc-", 1400},
                                     {"ggggggc", 2000}, {"c------", 2100}};
  for (std::size_t claim = 0; claim < claims.size(); ++claim) {
    OpenDaily();
    EXPECT_EQ(Row(), claims[claim].row) << "claim " << claim + 1;
    // The eighth claim has index 7, and 7 % 7 = 0 taps the first slot again.
    TapSlot(static_cast<int>(claim % 7));
    EXPECT_EQ(CoinManager::totalCoin, claims[claim].total) << "claim " << claim + 1;
    // Five days pass after the fourth claim, yet the next row is still "ggggc--": the row follows
    // the number of claims, not an unbroken run of days.
    days.PassDays(claim == 3 ? 5 : 1);  // days missed cost nothing
  }
  // The count runs on past the week instead of restarting at 1; only the row wraps.
  EXPECT_EQ(Read(prefs(), PrefKeys::SignNum), 8);
}

TEST_F(DailyPanel, TheNewDayRuleComparesDatesOfTheTrustedClock) {
  struct Case {
    const char* what;
    std::string lastTime;
    bool newDay;
  };
  // The dates are written around a fixture day of 03/10/2026, so moving that day breaks the table.
  // The February row guards against comparing day numbers alone, as 28 is greater than 10 though
  // the date is earlier.
  const std::vector<Case> cases = {
      {"claimed yesterday", "03/09/2026", true},
      {"claimed today", "03/10/2026", false},
      {"a claim dated later (a clock set forward, then back)", "03/15/2026", false},
      {"the last day of the previous month", "02/28/2026", true},
      {"never claimed", "01/01/2021", true},
      {"a claim 29 days later is held to", "04/08/2026", false},
      {"a claim decades later (every clock faked forward for a launch) is absurd", "03/10/2084", true},
  };
  Visit();
  for (const Case& c : cases) {
    Write(prefs(), PrefKeys::LastTime, c.lastTime);
    EXPECT_EQ(UIDailyPanel::IsNewDay(*engine), c.newDay) << c.what;
  }
}

TEST_F(DailyPanel, AnUnreadableLastTimeReadsAsTheDefaultDate) {
  Write(prefs(), PrefKeys::SignNum, 3);
  Write(prefs(), PrefKeys::LastTime, "yesterday-ish");
  // Capturing has to begin before the panel opens, because opening is what reads the bad date.
  testing_support::LogCapture log;
  OpenDaily();
  EXPECT_TRUE(log.Contains("LastTime"));
  EXPECT_EQ(Row(), "gggc---");
  // Three claims are saved, so slot 3 is due; claiming it replaces the unreadable text with a
  // proper date.
  TapSlot(3);
  EXPECT_EQ(Read(prefs(), PrefKeys::LastTime), Today());
}

TEST_F(DailyPanel, MovingTheDeviceClockGivesNoExtraDay) {
  OpenDaily();
  TapSlot(0);
  for (const auto by : {-48h, 72h}) {
    days.MoveDeviceClock(by);
    OpenDaily();
    EXPECT_EQ(Row(), "g------") << by.count();
    TapSlot(1);
    EXPECT_EQ(Read(prefs(), PrefKeys::SignNum), 1) << by.count();
  }
}

TEST_F(DailyPanel, ItsCloseControlClosesItAndReopeningDuringTheCloseKeepsItOpen) {
  OpenDaily();
  Tap(*daily, "Win/Close");
  runner->StepSeconds(0.6f);
  EXPECT_FALSE(daily->gameObject().activeSelf());
  OpenDaily();
  daily->UnActive();
  // 0.2 s falls inside the close, so Active has to call off an animation that is still running.
  runner->StepSeconds(0.2f);
  daily->Active();
  // A full second outlasts the close, so a leftover ending of the first UnActive would have hidden
  // the panel by now.
  runner->StepSeconds(1.0f);
  EXPECT_TRUE(daily->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(daily->win->transform().localScale().x, 1.0f);
  daily->UnActive();
  runner->StepSeconds(0.6f);
  EXPECT_FALSE(daily->gameObject().activeSelf());
}

TEST_F(DailyPanel, PressingTheCloseAgainWhileItClosesChangesNothing) {
  OpenDaily();
  // Opening may already have played sounds, so the check below counts from here.
  const int closes = Played("UnActive");
  for (int press = 0; press < 6; ++press) {
    Tap(*daily, "Win/Close");
    EXPECT_LE(daily->win->transform().localScale().x, 1.2f) << press;
  }
  // Six presses give one sound: the first starts the close and the other five are ignored.
  EXPECT_EQ(Played("UnActive"), closes + 1);
  runner->StepSeconds(0.6f);
  EXPECT_FALSE(daily->gameObject().activeSelf());
}

TEST_F(DailyPanel, PressingAnUnclaimableSlotTwiceRestartsTheTipFromTheBottom) {
  OpenDaily();
  // On a fresh install only slot 0 is due, so slot 4 brings up the tip.
  TapSlot(4);
  runner->StepSeconds(0.3f);
  ASSERT_GT(daily->tips->localPosition().y, 20.0f);
  TapSlot(4);
  EXPECT_LT(daily->tips->localPosition().y, 40.0f);
  runner->StepSeconds(0.35f);  // the first rise would have ended here
  EXPECT_TRUE(TipShown());
  // The tip still shows about 0.65 s after the first press and is gone about 0.65 s after the
  // second, so its time runs from the latest press.
  runner->StepSeconds(0.3f);
  EXPECT_FALSE(TipShown());
}

// A press that claims nothing says what can be done: the day to claim now, or, with
// today's claim made, to come back tomorrow.
TEST_F(DailyPanel, TheTipNamesTheDayThatCanBeClaimedNow) {
  struct Case {
    const char* what;
    int claims;  // claims saved before the visit
    bool claimedToday;
    int pressed;  // 0-based slot
    const char* tip;
  };
  // The day named is claims % 7 + 1: two claims give Day 3, and seven give Day 1.
  const Case cases[] = {
      {"a later slot on a fresh install", 0, false, 1, "Claim Day 1 now"},
      {"an earlier, claimed slot on a new day", 2, false, 0, "Claim Day 3 now"},
      {"a later slot with today's claim made", 2, true, 4, "Come back tomorrow"},
      {"the slot claimed today, on a later visit", 2, true, 1, "Come back tomorrow"},
      {"after a week, the row starts again", 7, false, 3, "Claim Day 1 now"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write(prefs(), PrefKeys::SignNum, c.claims);
    // The old date makes today a new day whatever the count, so the two saved values can be varied
    // separately.
    Write(prefs(), PrefKeys::LastTime, c.claimedToday ? Today() : "01/01/2021");
    OpenDaily();
    TapSlot(c.pressed);
    ASSERT_TRUE(TipShown());
    EXPECT_EQ(TipText(), c.tip);
    EXPECT_EQ(Read(prefs(), PrefKeys::SignNum), c.claims);
  }
}

TEST_F(DailyPanel, TheTipFollowsAClaimAndTheLanguage) {
  OpenDaily();
  TapSlot(0);
  TapSlot(1);
  EXPECT_EQ(TipText(), "Come back tomorrow");
  // Midnight passes with the panel open: the next slot can be claimed now, and is.
  days.PassDays(1);
  // One claim is saved, so slot 1 is due and slot 3 only raises the tip. That press also brings
  // the open panel up to date, as the row below shows.
  TapSlot(3);
  EXPECT_EQ(TipText(), "Claim Day 2 now");
  EXPECT_EQ(Row(), "gc-----");
  TapSlot(1);
  EXPECT_EQ(Read(prefs(), PrefKeys::SignNum), 2);
  days.PassDays(1);
  setUp->ChangeLanguage(1);
  OpenDaily();
  TapSlot(0);
  EXPECT_EQ(TipText(), "现在领取第3天");
}

}  // namespace
