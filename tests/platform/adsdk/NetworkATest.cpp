/*
 * Exercises one simulated ad network from loading to destruction, with time stepped by the runner.
 * The rewarded ads write the names of their callbacks into one shared record, which the tests
 * compare with the order they expect after an ad is watched, closed early, failed or destroyed.
 * Banner and interstitial checks ask the stage what is on screen instead. Install has to come
 * first in a test, because the ads are created from the network it sets up.
 */
#include <filesystem>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/adsdk/AdSdkFixture.h"
#include "platform/adsdk/a/BannerView.h"
#include "platform/adsdk/a/InterstitialAd.h"
#include "platform/adsdk/a/NetworkA.h"
#include "platform/adsdk/a/RewardedAd.h"

namespace {

using adsdk::a::AdRequest;
using adsdk::a::RewardedAd;

// The events an ad raised, and whether any came on the main thread.
struct Events {
  // Guards the list, which a worker thread appends to while the test's own thread copies it.
  std::mutex mutex;
  std::vector<std::string> names;
  bool onMainThread = false;
  // Taken when the fixture is built, on the thread that also runs the test body.
  std::thread::id main = std::this_thread::get_id();

  // The returned callback keeps a pointer to this record and its own copy of the name, so the
  // record must outlive any ad that can still call back.
  std::function<void()> Record(std::string name) {
    return [this, name] {
      std::lock_guard<std::mutex> hold(mutex);
      names.push_back(name);
      if (std::this_thread::get_id() == main) onMainThread = true;
    };
  }
  // Copies the list without clearing it, so each expectation names everything raised since the
  // test began.
  std::vector<std::string> Take() {
    std::lock_guard<std::mutex> hold(mutex);
    return names;
  }
};

class NetworkA : public adsdk_test::AdSdkFixture {
 protected:
  // Attaches the handlers before the caller can start a load, so that no early event is missed. It
  // needs Install first: sdk is null until then.
  std::shared_ptr<RewardedAd> Rewarded() {
    auto ad = RewardedAd::Create(sdk->networkA(), "unit");
    ad->OnAdLoaded(events.Record("loaded"));
    ad->OnAdFailedToLoad([this](const std::string&) { events.Record("failed")(); });
    ad->OnAdOpening(events.Record("opening"));
    ad->OnUserEarnedReward(events.Record("earned"));
    ad->OnAdClosed(events.Record("closed"));
    return ad;
  }
  Events events;
};

TEST_F(NetworkA, AWatchedAdRaisesEveryEventOnTheWorkerThreadInOrder) {
  Install();
  auto ad = Rewarded();
  ad->LoadAd(AdRequest{});
  // The two waits bracket the load time: not ready at 0.9 s, ready at 1.1 s. The other tests wait
  // 1.1 s for the same reason.
  runner.StepSeconds(0.9f);
  EXPECT_FALSE(ad->IsLoaded());
  runner.StepSeconds(0.2f);
  EXPECT_TRUE(ad->IsLoaded());
  ad->Show();
  EXPECT_TRUE(stage().rewardedShowing());
  EXPECT_FALSE(ad->IsLoaded());
  EXPECT_TRUE(e.input().IsCovered({540.0f, 960.0f}));
  WatchToTheEnd();
  TapClose();
  EXPECT_FALSE(stage().showing());
  EXPECT_FALSE(e.input().IsCovered({540.0f, 960.0f}));
  EXPECT_EQ(events.Take(), (std::vector<std::string>{"loaded", "opening", "earned", "closed"}));
  EXPECT_FALSE(events.onMainThread);
}

// The threads of this process, as the system lists them.
std::ptrdiff_t Threads() {
  // Linux keeps one entry per thread in this folder, so the number of entries is the number of
  // threads.
  return std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                       std::filesystem::directory_iterator());
}

TEST_F(NetworkA, ItsWorkerThreadStartsWithItsFirstEventAndNotBefore) {
  // Counted before Install, so a thread started by the installation itself would show up too.
  const std::ptrdiff_t before = Threads();
  Install();
  auto destroyed = Rewarded();
  destroyed->LoadAd(AdRequest{});
  destroyed->Destroy();  // answered on the main thread: nothing to raise
  runner.StepSeconds(2.0f);
  EXPECT_EQ(Threads(), before) << "a thread runs before network A had an event to raise";

  auto ad = Rewarded();
  ad->LoadAd(AdRequest{});
  runner.StepSeconds(1.1f);
  EXPECT_EQ(events.Take(), std::vector<std::string>{"loaded"});
  // The worker, and under a sanitizer its runtime's own helper, which starts with the first
  // thread a program makes.
  const std::ptrdiff_t started = Threads();
  EXPECT_GT(started, before);
  ad->Show();
  runner.Step();
  EXPECT_EQ(Threads(), started) << "one worker raises every event";
}

TEST_F(NetworkA, AnAdClosedBeforeItsCountdownEndsEarnsNothing) {
  Install();
  auto ad = Rewarded();
  ad->LoadAd(AdRequest{});
  runner.StepSeconds(1.1f);
  ad->Show();
  runner.StepSeconds(1.0f);
  TapClose();
  // Waits past the moment the reward would have come, to show that closing cancelled it rather
  // than that it was merely late.
  WatchToTheEnd();
  EXPECT_EQ(events.Take(), (std::vector<std::string>{"loaded", "opening", "closed"}));
}

TEST_F(NetworkA, TheFirstLoadsFailWhenSetSoAndLaterOnesFill) {
  adsdk::AdNetworkSettings s;
  s.failFirstLoads = 1;
  Install(s);
  auto first = Rewarded();
  first->LoadAd(AdRequest{});
  runner.StepSeconds(1.1f);
  EXPECT_FALSE(first->IsLoaded());
  // A different ad object: the count of failing loads belongs to the network, not to one ad.
  auto second = Rewarded();
  second->LoadAd(AdRequest{});
  runner.StepSeconds(1.1f);
  EXPECT_TRUE(second->IsLoaded());
  EXPECT_EQ(events.Take(), (std::vector<std::string>{"failed", "loaded"}));
}

TEST_F(NetworkA, ADestroyedAdRaisesNothingMoreAndLeavesTheScreen) {
  Install();
  auto early = Rewarded();
  early->LoadAd(AdRequest{});
  early->Destroy();
  runner.StepSeconds(1.1f);
  EXPECT_TRUE(events.Take().empty());

  auto shown = Rewarded();
  shown->LoadAd(AdRequest{});
  runner.StepSeconds(1.1f);
  shown->Show();
  runner.Step();
  // Destroyed while on screen, the ad leaves at once and raises neither "earned" nor "closed".
  shown->Destroy();
  EXPECT_FALSE(stage().showing());
  WatchToTheEnd();
  EXPECT_EQ(events.Take(), (std::vector<std::string>{"loaded", "opening"}));
}

TEST_F(NetworkA, OneFullScreenAdAtATime) {
  Install();
  auto first = Rewarded();
  auto second = adsdk::a::InterstitialAd::Create(sdk->networkA(), "unit");
  first->LoadAd(AdRequest{});
  second->LoadAd(AdRequest{});
  runner.StepSeconds(1.1f);
  first->Show();
  // Refused while the first ad holds the screen, and the refusal does not use up the loaded ad.
  second->Show();
  EXPECT_TRUE(stage().rewardedShowing());
  EXPECT_TRUE(second->IsLoaded());  // still ready for later
  TapClose();
  second->Show();
  EXPECT_TRUE(stage().showing());
  EXPECT_FALSE(stage().rewardedShowing());
}

TEST_F(NetworkA, ABannerShowsItselfOnceLoadedAndTogglesUntilDestroyed) {
  Install();
  auto banner = adsdk::a::BannerView::Create(sdk->networkA(), "unit", adsdk::a::AdSize::SmartBanner,
                                             adsdk::a::AdPosition::Bottom);
  banner->LoadAd(AdRequest{});
  EXPECT_EQ(stage().visibleBanners(), 0);
  runner.StepSeconds(1.1f);
  EXPECT_EQ(stage().visibleBanners(), 1);
  // The strip starts at y = 0 on the bottom edge, so y = 20 lies under the banner while y = 960
  // stays free for the game.
  EXPECT_TRUE(e.input().IsCovered({540.0f, 20.0f}));
  EXPECT_FALSE(e.input().IsCovered({540.0f, 960.0f}));
  banner->Hide();
  EXPECT_EQ(stage().visibleBanners(), 0);
  banner->Show();
  EXPECT_EQ(stage().visibleBanners(), 1);
  banner->Destroy();
  EXPECT_EQ(stage().visibleBanners(), 0);
}

}  // namespace
