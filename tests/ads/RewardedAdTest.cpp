/*
 * Drives rewarded ads from load to payout on the fixture's stage. A test starts a network, lets
 * the load latency pass, asks for an ad with a purpose, steps frames while it runs and taps the
 * close button. The fixture's receivers count payments by status, so the tests can check who was
 * paid, when and how often. Most cases run on both networks; the later ones feed repeated events
 * to each adapter, let network A's worker run unsynchronised, and call the reward table directly.
 */
#include <chrono>
#include <functional>
#include <thread>

#include "ads/AdsFixture.h"
#include "ads/PangolinListeners.h"
#include "support/LogCapture.h"

namespace {

using ads_test::BothNetworks;
using inkroll::AdType;

// Pairs the purpose a caller asks for with the key under which the fixture counts its payment.
struct Purpose {
  AdType type;
  const char* status;
};

TEST_P(BothNetworks, AWatchedAdPaysItsReceiverOnceForEveryPurpose) {
  Start();
  for (const Purpose p : {Purpose{AdType::AddCoin, "AddCoin"}, Purpose{AdType::AddLives, "AddLives"},
                          Purpose{AdType::AddProgress, "AddProgress"}, Purpose{AdType::Reborn, "Reborn"},
                          Purpose{AdType::Bonus, "Bonus"}}) {
    // Closing an ad starts the next load, so each purpose has to wait for its own ad.
    WaitForLoad();
    ASSERT_TRUE(Ads().AdIsLoaded()) << p.status;
    const int before = PaidTotal();
    Ads().ShowRewardAd(p.type);
    runner.StepSeconds(sdk->settings().adLength + 0.1f);
    // The ad has run its full length but is still open, so the total must not have moved yet.
    EXPECT_EQ(PaidTotal(), before) << "paid at the moment it was earned, not at the close";
    TapClose();
    EXPECT_EQ(paid[p.status], 1) << p.status;
    // Together with the count for this status, the total shows that no other receiver was paid as
    // well.
    EXPECT_EQ(PaidTotal(), before + 1) << p.status;
  }
}

TEST_P(BothNetworks, AnAdClosedEarlyPaysNothingResumesTheMusicAndReloads) {
  Start();
  WaitForLoad();
  EXPECT_TRUE(Music().isPlay);
  Ads().ShowRewardAd(AdType::Reborn);
  runner.Step(2);
  EXPECT_FALSE(Music().isPlay);
  // Long enough for the ad to be up, but short of its full length, so no reward is earned.
  runner.StepSeconds(1.0f);
  TapClose();
  EXPECT_EQ(PaidTotal(), 0);
  EXPECT_TRUE(Music().isPlay);
  // The shown ad is used up, and its replacement needs the load latency before it is ready.
  EXPECT_FALSE(Ads().AdIsLoaded());
  WaitForLoad();
  EXPECT_TRUE(Ads().AdIsLoaded());
}

TEST_P(BothNetworks, ASecondRequestBeforeTheCloseOverwritesThePurpose) {
  Start();
  WaitForLoad();
  Ads().ShowRewardAd(AdType::Bonus);
  runner.Step();
  // The first ad is still on screen, so this shows no second one; it changes which receiver the
  // coming close pays.
  Ads().ShowRewardAd(AdType::Reborn);
  runner.StepSeconds(sdk->settings().adLength + 0.1f);
  TapClose();
  EXPECT_EQ(paid["Reborn"], 1);
  EXPECT_EQ(paid["Bonus"], 0);
}

TEST_P(BothNetworks, WithTheSoundSwitchedOffTheMusicStaysPausedAfterTheClose) {
  Start();
  // Written before the ad is shown, so the close finds the sound already off when it decides
  // whether to resume the music.
  inkroll::Write(inkroll::Prefs(e), inkroll::PrefKeys::Voice, 0);
  WaitForLoad();
  Watch(AdType::AddCoin);
  EXPECT_EQ(paid["AddCoin"], 1);
  EXPECT_FALSE(Music().isPlay);
}

TEST_P(BothNetworks, ALoadCompletedOnTheLoadingSceneRefreshesNoButton) {
  Start();
  WaitForLoad();
  EXPECT_TRUE(Button().interactable());
  EXPECT_FALSE(SpinnerShown());
  // The close starts a new load, which is still under way when the scene changes and so completes
  // on "Loading".
  Watch(AdType::AddCoin);
  ASSERT_TRUE(runner.LoadScene("Loading"));
  runner.Step();
  // Puts the new scene's button in a known state, so that finding it interactable later could only
  // come from the load.
  Button().SetInteractable(false);
  WaitForLoad();
  EXPECT_TRUE(Ads().AdIsLoaded());
  EXPECT_FALSE(Button().interactable());
}

TEST_P(BothNetworks, AFailedLoadIsRetriedUntilAnAdLoads) {
  adsdk::AdNetworkSettings s;
  // Loads one and two fail and the third succeeds, which takes two retry waits.
  s.failFirstLoads = 2;
  Start(s);
  WaitForLoad();
  EXPECT_FALSE(Ads().AdIsLoaded());
  EXPECT_FALSE(Button().interactable());
  // Retries after 2 s, then 4 s, each answered a second later.
  runner.StepSeconds(2.0f * 1.0f + 1.0f + 4.0f + 1.0f + 0.2f);
  EXPECT_TRUE(Ads().AdIsLoaded());
  EXPECT_TRUE(Button().interactable());
  EXPECT_FALSE(SpinnerShown());
}

// Failures in a row wait 2 s, doubling; a load that succeeds starts the count over, so a
// failure after it waits 2 s again (the draws of seed 4 at half fill fail four loads, fill
// two, fail three, fill one, then fail).
TEST_P(BothNetworks, ALoadedAdStartsTheRetryWaitsOverAtTwoSeconds) {
  adsdk::AdNetworkSettings s;
  s.fill = 0.5;
  s.seed = 4;
  Start(s);
  // Eleven loads are expected, and the waits between them add up to 30 + 14 = 44 s, well within
  // the 300 s limit. Frames stepped while an ad is being watched don't count towards it.
  EXPECT_EQ(RewardedLoads(11, 300.0f),
            (std::vector<std::string>{"2 s", "4 s", "8 s", "16 s", "loaded", "loaded", "2 s", "4 s", "8 s",
                                      "loaded", "2 s"}));
}

TEST_P(BothNetworks, ARequestWithNoAdLoadedShowsNothingAndLeavesTheMusicPlaying) {
  adsdk::AdNetworkSettings s;
  s.failEveryLoad = true;
  Start(s);
  WaitForLoad();
  // The failed load leaves nothing to show, so the music must not be paused for an ad that never
  // opens.
  Ads().ShowRewardAd(AdType::AddLives);
  runner.Step(2);
  EXPECT_FALSE(Stage().showing());
  EXPECT_TRUE(Music().isPlay);
}

TEST_P(BothNetworks, UnderAShownAdTheGameGetsNoPress) {
  Start();
  WaitForLoad();
  Ads().ShowRewardAd(AdType::AddCoin);
  runner.Step();
  runner.PointerDown({540.0f, 960.0f});
  // Both the press edge and the held state are checked, since game code could react to either.
  EXPECT_FALSE(e.input().GetMouseButtonDown());
  EXPECT_FALSE(e.input().GetMouseButton());
  runner.Step();
  runner.PointerUp({540.0f, 960.0f});
  runner.Step();
}

// The network's name becomes the test's suffix; GoogleTest needs such names to be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(Networks, BothNetworks, ::testing::Values(ads_test::kNetworkA, ads_test::kNetworkB),
                         [](const auto& test) { return std::string(test.param.name); });

// Events that come twice or out of order pay nothing more.
class DuplicateEvents : public ads_test::AdsFixture {};

TEST_F(DuplicateEvents, NetworkAPaysOneCloseOnce) {
  Start(ads_test::kNetworkA);
  WaitForLoad();
  Watch(AdType::Bonus);
  auto& a = *e.FindObjectOfType<inkroll::GoogleAdManager>();
  // Raises the adapter's events by hand after the real close has paid: one more reward and two
  // more closes must leave the count at 1.
  a.HandleShowResult();
  a.HandleRewardedAdClosed();
  a.HandleRewardedAdClosed();
  EXPECT_EQ(paid["Bonus"], 1);
}

TEST_F(DuplicateEvents, NetworkBPaysOneCloseOnce) {
  Start(ads_test::kNetworkB);
  WaitForLoad();
  auto& b = *e.FindObjectOfType<inkroll::PangolinController>();
  Ads().ShowRewardAd(AdType::Bonus);
  runner.StepSeconds(sdk->settings().adLength + 0.1f);
  TapClose();
  // The listeners of the closed video hear its events again.
  inkroll::PangolinController::RewardAdInteractionListener stale(b, nullptr);
  stale.OnVideoComplete();
  stale.OnAdClose();
  EXPECT_EQ(paid["Bonus"], 1);
  // The status is back to a value that has no row in the reward table, so a late close has no
  // receiver to reach.
  EXPECT_EQ(b.status, "Null");
}

// Network A free-running (wait=0): no frame waits for its worker, whose events reach the
// adapter in whatever frame the worker raises them.
class FreeRunning : public ads_test::AdsFixture {
 protected:
  // Steps frames, letting the worker run between them, until `done` or five real seconds.
  bool StepUntil(const std::function<bool()>& done) {
    // The limit is in real time, because the worker doesn't follow the runner's simulated frames.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
      if (std::chrono::steady_clock::now() > limit) return false;
      runner.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
};

TEST_F(FreeRunning, NetworkAPaysAWatchedAdOnceAndAnEarlyCloseNothing) {
  adsdk::AdNetworkSettings settings;
  settings.waitForWorker = false;
  Start(ads_test::kNetworkA, settings);
  // The ad can be ready some frames before the button hears of it, so both are awaited.
  ASSERT_TRUE(StepUntil([&] { return Ads().AdIsLoaded() && Button().interactable(); }));
  EXPECT_FALSE(SpinnerShown());
  Ads().ShowRewardAd(AdType::Reborn);
  // Viewing time is counted from the moment the ad is up; otherwise part of the second could pass
  // before it opens.
  ASSERT_TRUE(StepUntil([&] { return Stage().rewardedShowing(); }));
  runner.StepSeconds(1.0f);
  TapClose();
  ASSERT_TRUE(StepUntil([&] { return Ads().AdIsLoaded(); })) << "no reload after the early close";
  EXPECT_EQ(PaidTotal(), 0);

  Ads().ShowRewardAd(AdType::AddProgress);
  ASSERT_TRUE(StepUntil([&] { return Stage().rewardedShowing(); }));
  runner.StepSeconds(sdk->settings().adLength + 0.1f);
  TapClose();
  ASSERT_TRUE(StepUntil([&] { return PaidTotal() > 0; }));
  // Waiting for the reload also gives a second payment time to arrive before the counts are
  // checked.
  ASSERT_TRUE(StepUntil([&] { return Ads().AdIsLoaded() && Button().interactable(); }));
  EXPECT_EQ(paid["AddProgress"], 1);
  EXPECT_EQ(PaidTotal(), 1);
  EXPECT_TRUE(Music().isPlay);
}

// Covers a matching row whose receiver declines, and two statuses that match no row. "Reborn"
// calls the receiver once, gets false and logs a line naming it. "Null" and "reborn" call nothing
// and log nothing, which also shows that the match is case-sensitive.
TEST(AdRewardTable, ARewardWithoutAnOpenReceiverIsDroppedWithOneLine) {
  inkroll::AdRewardTable table;
  int calls = 0;
  table.rows.push_back({"Reborn", "UIFailPanel", [&](engine::Engine&) {
                          ++calls;
                          return false;
                        }});
  engine::Engine e;
  testing_support::LogCapture log;
  EXPECT_FALSE(table.Dispatch(e, "Reborn"));
  EXPECT_FALSE(table.Dispatch(e, "Null"));
  EXPECT_FALSE(table.Dispatch(e, "reborn"));
  EXPECT_EQ(calls, 1);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.Contains("UIFailPanel"));
}

}  // namespace
