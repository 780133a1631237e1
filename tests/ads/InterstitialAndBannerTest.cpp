/*
 * Covers interstitials and title banners on both networks, then behaviour peculiar to network B's
 * adapter. Requests go in through Ads(), the runner moves simulated time on, and Stage() tells
 * what is on screen. The network B tests also look up the adapter itself, because a banner can be
 * held without being visible.
 */
#include "ads/AdsFixture.h"
#include "ads/PangolinListeners.h"
#include "support/LogCapture.h"

namespace {

using ads_test::BothNetworks;

class Placements : public BothNetworks {};

TEST_P(Placements, AnInterstitialShowsAtTheRequestOrNotAtAll) {
  adsdk::AdNetworkSettings s;
  // With 3 s of latency the first request finds nothing loaded. The 5 s step then outlasts the
  // load, so anything on screen after it would be a late answer to that request.
  s.latency = 3.0f;
  Start(s);
  Ads().ShowInterstitialAd();  // nothing loaded yet
  runner.StepSeconds(5.0f);
  EXPECT_FALSE(Stage().showing()) << "an interstitial popped up after its moment had passed";
  Ads().ShowInterstitialAd();
  // Checked without stepping a frame: once an ad is loaded, the request shows it at once.
  EXPECT_TRUE(Stage().showing());
  EXPECT_FALSE(Stage().rewardedShowing());
  TapClose();
  EXPECT_EQ(PaidTotal(), 0);
}

TEST_P(Placements, TheTitleBannerShowsOnceWhateverTheRequestsAndHides) {
  Start();
  Ads().ShowBannerAd();
  // Both requests come before the load is answered, so neither sees a banner on screen yet; still
  // a single one may appear.
  Ads().ShowBannerAd();
  WaitForLoad();
  EXPECT_EQ(Stage().visibleBanners(), 1);
  Ads().HideBannerAd();
  EXPECT_EQ(Stage().visibleBanners(), 0);
}

INSTANTIATE_TEST_SUITE_P(Networks, Placements, ::testing::Values(ads_test::kNetworkA, ads_test::kNetworkB),
                         [](const auto& test) { return std::string(test.param.name); });

class NetworkBAdapter : public ads_test::AdsFixture {};

TEST_F(NetworkBAdapter, ABannerThatLoadsAwayFromTheTitleWaitsUnshownUntilHidden) {
  Start(ads_test::kNetworkB);
  Ads().ShowBannerAd();
  ASSERT_TRUE(runner.LoadScene("Other"));
  WaitForLoad();
  auto& b = *e.FindObjectOfType<inkroll::PangolinController>();
  EXPECT_TRUE(b.bannerHeld());
  EXPECT_EQ(Stage().visibleBanners(), 0);
  Ads().HideBannerAd();
  EXPECT_FALSE(b.bannerHeld());
  // Hiding has to release the ad inside the SDK as well, not just clear the adapter's own
  // reference.
  EXPECT_EQ(sdk->networkB().liveExpressAds(), 0);
}

TEST_F(NetworkBAdapter, ADislikedBannerGoes) {
  Start(ads_test::kNetworkB);
  Ads().ShowBannerAd();
  WaitForLoad();
  runner.Tap(Middle(adsdk::AdStage::BannerDismissArea(e.screen())));
  runner.Step(2);
  EXPECT_EQ(Stage().visibleBanners(), 0);
  EXPECT_FALSE(e.FindObjectOfType<inkroll::PangolinController>()->bannerHeld());
}

TEST_F(NetworkBAdapter, AppDownloadsLogTheirFiveLines) {
  Start(ads_test::kNetworkB);
  auto& b = *e.FindObjectOfType<inkroll::PangolinController>();
  inkroll::PangolinController::AppDownloadListener listener(b);
  testing_support::LogCapture log;
  // OnIdle logs nothing, so these six calls give five lines.
  listener.OnIdle();
  listener.OnDownloadActive(100, 10, "f", "a");
  listener.OnDownloadPaused(100, 10, "f", "a");
  listener.OnDownloadFailed(100, 10, "f", "a");
  listener.OnDownloadFinished(100, "f", "a");
  listener.OnInstalled("f", "a");
  EXPECT_EQ(log.lines(), (std::vector<std::string>{
                             "ADS: 下载中，点击下载区域暂停", "ADS: 下载暂停，点击下载区域继续",
                             "ADS: 下载失败，点击下载区域重新下载", "ADS: 下载完成，点击下载区域重新下载",
                             "ADS: 安装完成，点击下载区域打开"}));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

}  // namespace
