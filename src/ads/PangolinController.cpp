/*
 * Keeps a reward video and a full-screen video requested ahead of use, and fetches a banner on
 * request. The Load methods ask the network through AdNative(), and the listeners at the bottom
 * carry the answers back: a loaded video is stored, while a failed one arms a timer that Update
 * ticks until it is time to ask again. For a reward video, completion writes the status and the
 * later close pays it out, so the reward depends on the two arriving in that order. Closing either
 * video drops it and requests the next.
 */
#include "ads/PangolinController.h"

#include "ads/AdBtnManager.h"
#include "ads/JudgeServerConnect.h"
#include "ads/PangolinListeners.h"
#include "ads/RewardedAdFlow.h"
#include "foundation/RetentionGuard.h"
#include "platform/adsdk/AdSdkSystem.h"
#include "platform/adsdk/b/AdNative.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/Button.h"
#include "presentation/BackManager.h"

namespace inkroll {
namespace {

constexpr int kImageWidth = 1080;
constexpr int kImageHeight = 1920;
constexpr float kFullScreenExpressWidth = 400.0f;
constexpr float kFullScreenExpressHeight = 80.0f;
constexpr float kBannerHeight = 40.0f;
constexpr const char* kUserId = "user123";
constexpr const char* kMediaExtra = "media_extra";

}  // namespace

void PangolinController::Awake() {
  RetainFirstCopy(isAlready, *this);
}

void PangolinController::Start() {
  // A copy already being destroyed must not request ads: the answers would go to an adapter that
  // is about to disappear.
  if (gameObject().isDestroying()) return;
  // With another ad type current, nothing is requested here. The retry timers then stay idle too,
  // since they are armed only after a failed load.
  if (JudgeServerConnect::Current(engine()) != ADType::Pangle) return;
  LoadRewardVideoAd();
  LoadFullScreenVideoAd();
}

void PangolinController::Update() {
  // Unscaled time keeps the retry delays in real seconds, even when the game slows or stops its
  // own clock.
  const float dt = engine().time().unscaledDeltaTime();
  if (rewardRetry_.Tick(dt)) LoadRewardVideoAd();
  if (fullScreenRetry_.Tick(dt)) LoadFullScreenVideoAd();
}

void PangolinController::OnDestroy() {
  DisposeBanner();
}

adsdk::b::NetworkB* PangolinController::Network() {
  if (adsdk::AdSdkSystem* sdk = adsdk::AdSdkSystem::Find(engine())) return &sdk->networkB();
  // The flag lets this error through once. Loads, banner calls and retries all pass through here
  // and would otherwise repeat it.
  if (!warnedNoNetwork_) engine::Log::Error("ADS", "ad network B is not installed; no ads this run");
  warnedNoNetwork_ = true;
  return nullptr;
}

adsdk::b::AdNative* PangolinController::AdNative() {
  adsdk::b::NetworkB* network = Network();
  if (network == nullptr) return nullptr;
  // The loader is created on first use and then kept, while the permission request below is made
  // on each call.
  if (!adNative) adNative = network->CreateAdNative();
  network->RequestPermissionIfNecessary();
  return adNative.get();
}

adsdk::b::Activity PangolinController::GetActivity() {
  // The activity is looked up on the first call and the stored value is returned from then on, so
  // a later change of activity is not picked up.
  if (!activity) {
    adsdk::b::NetworkB* network = Network();
    activity = network != nullptr ? network->CurrentActivity() : adsdk::b::Activity{};
  }
  return *activity;
}

// --- reward video ---

void PangolinController::LoadRewardVideoAd() {
  // One ad or one request at a time. A caller that wants a fresh ad must reset rewardAd first, or
  // this returns without asking.
  if (rewardAd || rewardLoading_) return;
  adsdk::b::AdNative* loader = AdNative();
  if (loader == nullptr) return;
  const adsdk::b::AdSlot slot = adsdk::b::AdSlot::Builder()
                                    .SetCodeId(rewardCodeId)
                                    .SetSupportDeepLink(true)
                                    .SetImageAcceptedSize(kImageWidth, kImageHeight)
                                    .SetUserID(kUserId)
                                    .SetMediaExtra(kMediaExtra)
                                    .SetOrientation(adsdk::b::AdOrientation::Horizontal)
                                    .Build();
  // Set before the request goes out: if the answer came during the call itself, setting it
  // afterwards would leave the flag on and block later loads.
  rewardLoading_ = true;
  loader->LoadRewardVideoAd(slot, std::make_shared<RewardVideoAdListener>(*this));
}

void PangolinController::RewardLoaded(std::shared_ptr<adsdk::b::RewardVideoAd> ad) {
  rewardLoading_ = false;
  // A success ends the run of failures, so the next failure starts again from the first delay.
  rewardBackoff_.Reset();
  // The listener gets a bare pointer as the ad's identity. VideoComplete and RewardClosed compare
  // it with playing_ to tell this ad's events from those of another.
  ad->SetRewardAdInteractionListener(std::make_shared<RewardAdInteractionListener>(*this, ad.get()));
  ad->SetDownloadListener(std::make_shared<AppDownloadListener>(*this));
  rewardAd = std::move(ad);
  // This must follow the move into rewardAd, because isRewardedADLoaded() reads that field and the
  // buttons would otherwise be told that no ad is ready.
  AdBtnManager::RefreshAll(engine(), isRewardedADLoaded());
}

void PangolinController::RewardFailed() {
  rewardLoading_ = false;
  const float delay = rewardBackoff_.NextDelay();
  engine::Log::Warning("ADS", "network B found no reward video; trying again in " +
                                  std::to_string(static_cast<int>(delay)) + " s");
  // The timer gets the full delay, while the log line above drops the fraction: 2.5 seconds is
  // logged as 2.
  rewardRetry_.Arm(delay);
}

void PangolinController::ShowRewardedAd(AdType value) {
  // The purpose and status are set even if no video can be shown. Clearing the status here keeps a
  // name left by an earlier play from being paid for this one.
  adType = value;
  status = std::string(kAdStatusNull);
  if (!rewardAd || rewardAd->shown()) return;
  rewardAd->ShowRewardVideoAd();
  if (!rewardAd->shown()) return;  // another ad is on screen
  // Shared ownership keeps the playing ad alive until its close event, even if DisposeReward drops
  // rewardAd in the meantime.
  playing_ = rewardAd;
  // Paused only for a video that really plays, so the close always resumes it.
  if (BackManager* music = BackManager::Instance(engine())) music->PauseAudio();
}

void PangolinController::VideoComplete(const adsdk::b::RewardVideoAd* ad) {
  // The null test matters when nothing is playing: playing_.get() is then null too, and a null ad
  // would pass the comparison.
  if (ad == nullptr || ad != playing_.get()) return;
  // Nothing is paid yet. This only writes the status that RewardClosed hands on, so a video closed
  // before completion arrives there with the status still at kAdStatusNull.
  RewardedAdFlow::Earn(adType, status);
}

void PangolinController::RewardClosed(const adsdk::b::RewardVideoAd* ad) {
  if (ad == nullptr || ad != playing_.get()) return;
  // Cleared before the payout, so a second close event for the same ad fails the test above and
  // cannot run the flow again.
  playing_.reset();
  RewardedAdFlow::Close(engine(), status, rewards);
  HandleRewardedAdClosed();
}

void PangolinController::HandleRewardedAdClosed() {
  // The reset has to come first, since LoadRewardVideoAd returns at once while an ad is held.
  rewardAd.reset();
  LoadRewardVideoAd();
}

void PangolinController::DisposeReward() {
  rewardAd.reset();
  LoadRewardVideoAd();
}

void PangolinController::ShowRewardAd() {
  if (rewardAd) rewardAd->ShowRewardVideoAd();
}

void PangolinController::RewardIsLoaded(engine::Button* button) const {
  AdBtnManager::RewardIsLoaded(button, isRewardedADLoaded());
}

// --- full-screen video ---

void PangolinController::LoadFullScreenVideoAd() {
  // The same rule as for the reward video, with its own flag, backoff and timer, so that trouble
  // with one kind does not delay the other.
  if (fullScreenVideoAd || fullScreenLoading_) return;
  adsdk::b::AdNative* loader = AdNative();
  if (loader == nullptr) return;
  const adsdk::b::AdSlot slot =
      adsdk::b::AdSlot::Builder()
          .SetCodeId(fullScreenCodeId)
          .SetExpressViewAcceptedSize(kFullScreenExpressWidth, kFullScreenExpressHeight)
          .SetSupportDeepLink(true)
          .SetImageAcceptedSize(kImageWidth, kImageHeight)
          .SetOrientation(adsdk::b::AdOrientation::Horizontal)
          .Build();
  fullScreenLoading_ = true;
  loader->LoadFullScreenVideoAd(slot, std::make_shared<FullScreenVideoAdListener>(*this));
}

void PangolinController::FullScreenLoaded(std::shared_ptr<adsdk::b::FullScreenVideoAd> ad) {
  fullScreenLoading_ = false;
  fullScreenBackoff_.Reset();
  ad->SetFullScreenVideoAdInteractionListener(std::make_shared<FullScreenAdInteractionListener>(*this));
  ad->SetDownloadListener(std::make_shared<AppDownloadListener>(*this));
  fullScreenVideoAd = std::move(ad);
}

void PangolinController::FullScreenFailed() {
  fullScreenLoading_ = false;
  fullScreenRetry_.Arm(fullScreenBackoff_.NextDelay());
}

bool PangolinController::ShowFullScreenVideoAd() {
  // A video that has been shown stays held until its close event, so a second call in between is
  // refused here.
  if (!fullScreenVideoAd || fullScreenVideoAd->shown()) return false;
  fullScreenVideoAd->ShowFullScreenVideoAd();
  return true;
}

void PangolinController::HandleInterstitialAdClosed() {
  fullScreenVideoAd.reset();
  LoadFullScreenVideoAd();
}

void PangolinController::DisposeVideo() {
  // Unlike DisposeReward, this starts no new load; the slot stays empty until
  // LoadFullScreenVideoAd is called.
  fullScreenVideoAd.reset();
}

// --- express banner ---

void PangolinController::LoadExpressBannerAd() {
  adsdk::b::AdNative* loader = AdNative();
  if (loader == nullptr) return;
  // The banner is asked for at the full screen width. No loading flag guards this request, so
  // repeated calls each send one, and BannerLoaded lets the latest answer replace the banner held.
  const float width = static_cast<float>(engine().screen().width);
  const adsdk::b::AdSlot slot = adsdk::b::AdSlot::Builder()
                                    .SetCodeId(bannerCodeId)
                                    .SetExpressViewAcceptedSize(width, kBannerHeight)
                                    .SetSupportDeepLink(true)
                                    .SetImageAcceptedSize(kImageWidth, kImageHeight)
                                    .SetAdCount(1)
                                    .SetOrientation(adsdk::b::AdOrientation::Horizontal)
                                    .Build();
  loader->LoadExpressBannerAd(slot, std::make_shared<ExpressAdListener>(*this, 1));
}

void PangolinController::BannerLoaded(std::shared_ptr<adsdk::b::ExpressAd> ad) {
  // A newer banner replaces the one held; the old one leaves the screen instead of
  // staying there with nothing left to remove it.
  DisposeBanner();
  mExpressBannerAd = std::move(ad);
  ShowExpressBannerAd();
}

void PangolinController::ShowExpressBannerAd() {
  // The answer may arrive after the player has left the title scene. The banner then stays held
  // but unseen, and a later call from the title can still show it.
  if (engine().activeSceneName() != kTitleScene) return;
  if (!mExpressBannerAd) return;
  adsdk::b::NetworkB* network = Network();
  if (network == nullptr) return;
  mExpressBannerAd->SetSlideIntervalTime(kBannerSlideIntervalMs);
  network->ShowExpressBannerAd(GetActivity(), mExpressBannerAd->handle(),
                               std::make_shared<ExpressAdInteractionListener>(*this, 0),
                               std::make_shared<ExpressAdDislikeCallback>(*this, 0));
}

void PangolinController::DisposeBanner() {
  if (!mExpressBannerAd) return;
  // The network destroys the banner by its handle, which is read from the ad, so this comes before
  // the reset.
  if (adsdk::b::NetworkB* network = Network()) network->DestroyExpressAd(mExpressBannerAd->handle());
  mExpressBannerAd.reset();
}

// --- listeners ---

void PangolinController::RewardVideoAdListener::OnError(int, const std::string&) {
  // Get() gives null once the adapter is gone, so a late answer is dropped. The other listeners
  // that report to the adapter guard themselves the same way.
  if (PangolinController* p = pangolin.Get()) p->RewardFailed();
}

void PangolinController::RewardVideoAdListener::OnRewardVideoAdLoad(
    std::shared_ptr<adsdk::b::RewardVideoAd> ad) {
  if (PangolinController* p = pangolin.Get(); p != nullptr && ad) p->RewardLoaded(std::move(ad));
}

void PangolinController::RewardAdInteractionListener::OnVideoComplete() {
  if (PangolinController* p = pangolin.Get()) p->VideoComplete(ad_);
}

void PangolinController::RewardAdInteractionListener::OnAdClose() {
  if (PangolinController* p = pangolin.Get()) p->RewardClosed(ad_);
}

void PangolinController::FullScreenVideoAdListener::OnError(int, const std::string&) {
  if (PangolinController* p = pangolin.Get()) p->FullScreenFailed();
}

void PangolinController::FullScreenVideoAdListener::OnFullScreenVideoAdLoad(
    std::shared_ptr<adsdk::b::FullScreenVideoAd> ad) {
  if (PangolinController* p = pangolin.Get(); p != nullptr && ad) p->FullScreenLoaded(std::move(ad));
}

void PangolinController::FullScreenAdInteractionListener::OnAdClose() {
  if (PangolinController* p = pangolin.Get()) p->HandleInterstitialAdClosed();
}

void PangolinController::ExpressAdListener::OnExpressAdLoad(
    std::vector<std::shared_ptr<adsdk::b::ExpressAd>> ads) {
  PangolinController* p = pangolin.Get();
  // The type is the number given when the listener was made. LoadExpressBannerAd passes 1, and
  // answers under another number are ignored.
  if (p == nullptr || ads.empty() || type != 1) return;
  p->BannerLoaded(ads.front());
  // Only one banner is shown; the others are given back to the SDK.
  if (adsdk::b::NetworkB* network = p->Network()) {
    // Starts at 1 because the first ad now belongs to the adapter: of three ads, indices 1 and 2
    // are destroyed.
    for (std::size_t i = 1; i < ads.size(); ++i) network->DestroyExpressAd(ads[i]->handle());
  }
}

void PangolinController::ExpressAdDislikeCallback::OnSelected(int, const std::string&) {
  // Whatever reason the player picks, the banner is removed, and no replacement is requested.
  if (PangolinController* p = pangolin.Get()) p->DisposeBanner();
}

void PangolinController::AppDownloadListener::OnDownloadActive(std::int64_t, std::int64_t, const std::string&,
                                                               const std::string&) {
  // The download events are only logged; they change nothing in the adapter.
  engine::Log::Info("ADS", "下载中，点击下载区域暂停");
}

void PangolinController::AppDownloadListener::OnDownloadPaused(std::int64_t, std::int64_t, const std::string&,
                                                               const std::string&) {
  engine::Log::Info("ADS", "下载暂停，点击下载区域继续");
}

void PangolinController::AppDownloadListener::OnDownloadFailed(std::int64_t, std::int64_t, const std::string&,
                                                               const std::string&) {
  engine::Log::Error("ADS", "下载失败，点击下载区域重新下载");
}

void PangolinController::AppDownloadListener::OnDownloadFinished(std::int64_t, const std::string&,
                                                                 const std::string&) {
  engine::Log::Info("ADS", "下载完成，点击下载区域重新下载");
}

void PangolinController::AppDownloadListener::OnInstalled(const std::string&, const std::string&) {
  engine::Log::Info("ADS", "安装完成，点击下载区域打开");
}

}  // namespace inkroll
