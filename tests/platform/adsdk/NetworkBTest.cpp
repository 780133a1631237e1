/*
 * Drives network B's reward videos and express banners and checks which listener calls arrive, and
 * in what order. One Recorder serves as load, play, download and dislike listener; it notes calls
 * by name and keeps the ads it is handed. LoadVideo takes a video through loading and then clears
 * the list, so the play tests start from an empty one. Callbacks are delivered by the frame loop,
 * so a test has to step the runner before it reads the list.
 */
#include <string>
#include <vector>

#include "platform/adsdk/AdSdkFixture.h"
#include "platform/adsdk/b/AdNative.h"
#include "platform/adsdk/b/NetworkB.h"
#include "platform/adsdk/b/VideoAd.h"

namespace {

using namespace adsdk::b;

// Records every callback it gets, by name.
struct Recorder : IRewardVideoAdListener,
                  IRewardAdInteractionListener,
                  IExpressAdListener,
                  IDislikeInteractionListener,
                  IAppDownloadListener {
  // Has no lock, unlike the log for network A, because the callbacks run while the test's own
  // thread steps the engine.
  std::vector<std::string> calls;
  std::shared_ptr<RewardVideoAd> video;
  std::vector<std::shared_ptr<ExpressAd>> banners;

  void OnError(int, const std::string&) override { calls.push_back("OnError"); }
  void OnRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) override {
    calls.push_back("OnRewardVideoAdLoad");
    // Keeping the pointer holds the video alive after the load callback returns, so the test can
    // attach listeners and show it.
    video = std::move(ad);
  }
  void OnExpressRewardVideoAdLoad(std::shared_ptr<RewardVideoAd>) override { calls.push_back("Express"); }
  void OnRewardVideoCached() override { calls.push_back("OnRewardVideoCached"); }
  void OnAdShow() override { calls.push_back("OnAdShow"); }
  void OnAdVideoBarClick() override { calls.push_back("OnAdVideoBarClick"); }
  void OnAdClose() override { calls.push_back("OnAdClose"); }
  void OnVideoComplete() override { calls.push_back("OnVideoComplete"); }
  void OnVideoError() override { calls.push_back("OnVideoError"); }
  void OnRewardVerify(bool, int, const std::string&) override { calls.push_back("OnRewardVerify"); }
  void OnExpressAdLoad(std::vector<std::shared_ptr<ExpressAd>> ads) override {
    calls.push_back("OnExpressAdLoad");
    banners = std::move(ads);
  }
  // The callbacks with empty bodies leave no entry, so an expected list says nothing about whether
  // they fired.
  void OnCancel() override {}
  void OnRefuse() override {}
  void OnSelected(int, const std::string&) override { calls.push_back("OnSelected"); }
  void OnIdle() override {}
  void OnDownloadActive(std::int64_t, std::int64_t, const std::string&, const std::string&) override {
    calls.push_back("OnDownloadActive");
  }
  void OnDownloadPaused(std::int64_t, std::int64_t, const std::string&, const std::string&) override {}
  void OnDownloadFailed(std::int64_t, std::int64_t, const std::string&, const std::string&) override {}
  void OnDownloadFinished(std::int64_t, const std::string&, const std::string&) override {
    calls.push_back("OnDownloadFinished");
  }
  void OnInstalled(const std::string&, const std::string&) override { calls.push_back("OnInstalled"); }
};

class NetworkB : public adsdk_test::AdSdkFixture {
 protected:
  // A reward video loaded into the recorder, with the recorder on its play and download events.
  void LoadVideo() {
    // Needs Install to have run. The load answers through the recorder, which is where the video
    // below comes from.
    sdk->networkB().CreateAdNative()->LoadRewardVideoAd(AdSlot::Builder().SetCodeId("code").Build(),
                                                        listener);
    runner.StepSeconds(1.1f);
    // Leaves the helper before a null video is dereferenced by the lines below.
    ASSERT_TRUE(listener->video);
    listener->video->SetRewardAdInteractionListener(listener);
    listener->video->SetDownloadListener(listener);
    // Drops the load's own callbacks, so the lists expected by the play tests begin with
    // "OnAdShow".
    listener->calls.clear();
  }
  // The recorder holds its video and the video its listeners: break the ring.
  void TearDown() override { listener->video.reset(); }

  // Shared ownership lets the same object be passed under each of its listener interfaces.
  std::shared_ptr<Recorder> listener = std::make_shared<Recorder>();
};

TEST_F(NetworkB, ALoadAnswersOnTheMainThreadAfterItsLatency) {
  Install();
  sdk->networkB().CreateAdNative()->LoadRewardVideoAd(AdSlot::Builder().Build(), listener);
  runner.StepSeconds(0.9f);
  EXPECT_TRUE(listener->calls.empty());
  runner.StepSeconds(0.2f);
  // One successful load gives two calls, the ad itself and then the notice that it is cached. Both
  // arrive between 0.9 s and 1.1 s, around the default latency of 1 s.
  EXPECT_EQ(listener->calls, (std::vector<std::string>{"OnRewardVideoAdLoad", "OnRewardVideoCached"}));
}

TEST_F(NetworkB, AFailedLoadReportsAnError) {
  adsdk::AdNetworkSettings s;
  s.failEveryLoad = true;
  Install(s);
  sdk->networkB().CreateAdNative()->LoadRewardVideoAd(AdSlot::Builder().Build(), listener);
  runner.StepSeconds(1.1f);
  // A failed load ends with the error alone; neither the load nor the cached callback follows it.
  EXPECT_EQ(listener->calls, (std::vector<std::string>{"OnError"}));
}

TEST_F(NetworkB, AWatchedVideoCompletesBeforeItCloses) {
  Install();
  LoadVideo();
  listener->video->ShowRewardVideoAd();
  EXPECT_TRUE(listener->calls.empty());  // callbacks wait for the frame loop
  WatchToTheEnd();
  TapClose();
  // One more frame after those in TapClose, so that a callback queued by the tap can be delivered
  // before the list is read.
  runner.Step();
  EXPECT_EQ(listener->calls,
            (std::vector<std::string>{"OnAdShow", "OnVideoComplete", "OnRewardVerify", "OnAdClose"}));
}

TEST_F(NetworkB, AVideoClosedEarlyNeverCompletes) {
  Install();
  LoadVideo();
  listener->video->ShowRewardVideoAd();
  runner.StepSeconds(1.0f);
  TapClose();
  // Runs on past the video's full length after the early close, so that a late "OnVideoComplete"
  // or "OnRewardVerify" would show up in the list.
  WatchToTheEnd();
  EXPECT_EQ(listener->calls, (std::vector<std::string>{"OnAdShow", "OnAdClose"}));
  listener->video->ShowRewardVideoAd();  // a video plays once
  EXPECT_FALSE(stage().showing());
}

TEST_F(NetworkB, APressOnTheCardDownloadsTheSponsorsApp) {
  Install();
  LoadVideo();
  listener->video->ShowRewardVideoAd();
  runner.Step();
  runner.Tap(Middle(adsdk::AdStage::CardArea(e.screen())));
  // Two seconds are enough for the simulated download to start, finish and install, yet shorter
  // than the video: no "OnVideoComplete" is in the list and the ad is still on stage.
  runner.StepSeconds(2.0f);
  EXPECT_EQ(listener->calls, (std::vector<std::string>{"OnAdShow", "OnAdVideoBarClick", "OnDownloadActive",
                                                       "OnDownloadFinished", "OnInstalled"}));
  EXPECT_TRUE(stage().showing());
}

TEST_F(NetworkB, AnExpressBannerIsPlacedDislikedAndDestroyedByItsHandle) {
  Install();
  adsdk::b::NetworkB& network = sdk->networkB();
  network.CreateAdNative()->LoadExpressBannerAd(AdSlot::Builder().SetAdCount(1).Build(), listener);
  runner.StepSeconds(1.1f);
  ASSERT_EQ(listener->banners.size(), 1u);
  // From here the banner is addressed by this number: showing and destroying it go through the
  // network and not through the ad object.
  const int handle = listener->banners[0]->handle();
  network.ShowExpressBannerAd(network.CurrentActivity(), handle, nullptr, listener);
  // Showing takes effect within the call, with no frame in between, whereas the dislike below
  // needs frames to reach the listener.
  EXPECT_EQ(stage().visibleBanners(), 1);
  EXPECT_TRUE(stage().topBannerDismissible());
  runner.Tap(Middle(adsdk::AdStage::BannerDismissArea(e.screen())));
  runner.Step(2);
  EXPECT_EQ(listener->calls.back(), "OnSelected");
  EXPECT_EQ(stage().visibleBanners(), 1);  // the game decides what a dislike does
  network.DestroyExpressAd(handle);
  EXPECT_EQ(stage().visibleBanners(), 0);
  // The recorder still holds its pointer to the banner, so the count follows DestroyExpressAd and
  // not the lifetime of the object.
  EXPECT_EQ(network.liveExpressAds(), 0);
}

}  // namespace
