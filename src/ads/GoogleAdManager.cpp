/*
 * Loads, shows and replaces network A's ads, with the ad callbacks only posting to a queue that
 * Update drains before it ticks the retry timers. Each rewarded or interstitial load destroys the
 * previous ad and raises that kind's serial, so events from a replaced ad are dropped. A failed
 * load of either arms its timer with a growing delay, and a close requests the next ad. A reward
 * needs its events in order: opening, earning, then closing, which hands the status to the reward
 * table.
 */
#include "ads/GoogleAdManager.h"

#include "ads/AdBtnManager.h"
#include "ads/JudgeServerConnect.h"
#include "ads/RewardedAdFlow.h"
#include "foundation/RetentionGuard.h"
#include "platform/adsdk/AdSdkSystem.h"
#include "platform/adsdk/a/BannerView.h"
#include "platform/adsdk/a/InterstitialAd.h"
#include "platform/adsdk/a/NetworkA.h"
#include "platform/adsdk/a/RewardedAd.h"
#include "platform/engine/core/Log.h"
#include "presentation/BackManager.h"

namespace inkroll {

void GoogleAdManager::Awake() {
  RetainFirstCopy(isAlready, *this);
}

// A copy already being destroyed, or an adapter whose network was not chosen, must not request
// ads.
void GoogleAdManager::Start() {
  if (gameObject().isDestroying()) return;
  if (JudgeServerConnect::Current(engine()) != ADType::Admob) return;
  started_ = true;
  RequestAndLoadRewardedAd();
  // Kept loaded, so that an interstitial shows at the moment it is asked for or not at all.
  RequestAndLoadInterstitialAd();
}

// Draining comes first, so a failure handled here arms its timer before the tick and this frame
// already counts: with a dt of 0.02, a 2 second wait has 1.98 left.
void GoogleAdManager::Update() {
  events_->Drain();
  const float dt = engine().time().unscaledDeltaTime();
  if (rewardedRetry_.Tick(dt)) RequestAndLoadRewardedAd();
  if (interstitialRetry_.Tick(dt)) RequestAndLoadInterstitialAd();
}

void GoogleAdManager::OnDestroy() {
  // No event may reach an adapter that is gone.
  if (rewardedAd) rewardedAd->Destroy();
  if (interstitialAd) interstitialAd->Destroy();
  if (bannerView) bannerView->Destroy();
}

// Null when the SDK is not installed, logged once. Callers then return before touching the current
// ad, and no retry is armed.
adsdk::a::NetworkA* GoogleAdManager::Network() {
  if (adsdk::AdSdkSystem* sdk = adsdk::AdSdkSystem::Find(engine())) return &sdk->networkA();
  if (!warnedNoNetwork_) engine::Log::Error("ADS", "ad network A is not installed; no ads this run");
  warnedNoNetwork_ = true;
  return nullptr;
}

// The closure shares ownership of the queue, so posting does not depend on the adapter's lifetime.
// The serial is compared when the event is drained, not when it is posted: an event of ad 3 still
// queued when ad 4 is requested does nothing.
std::function<void()> GoogleAdManager::ForRewarded(std::uint64_t serial, void (GoogleAdManager::*handler)()) {
  // Runs on the network's worker thread: it touches nothing but the shared queue.
  return [events = events_, this, serial, handler] {
    events->Post([this, serial, handler] {
      if (serial == rewardedSerial_) (this->*handler)();
    });
  };
}

// The reset happens even when no ad is loaded. A viewer who closes the ad without earning leaves
// "Null", which matches no reward row.
void GoogleAdManager::ShowRewardAd(AdType value) {
  adType = value;
  status = std::string(kAdStatusNull);
  ShowRewardedAd();
}

void GoogleAdManager::ShowRewardedAd() {
  if (rewardedAd && rewardedAd->IsLoaded()) rewardedAd->Show();
}

bool GoogleAdManager::AdIsLoaded() const {
  return rewardedAd && rewardedAd->IsLoaded();
}

bool GoogleAdManager::interstitialLoaded() const {
  return interstitialAd && interstitialAd->IsLoaded();
}

void GoogleAdManager::RequestAndLoadRewardedAd() {
  adsdk::a::NetworkA* network = Network();
  if (network == nullptr) return;
  rewardedRetry_.Cancel();
  // The previous ad is released, so none of its events can arrive any more.
  if (rewardedAd) rewardedAd->Destroy();
  rewardedAd = adsdk::a::RewardedAd::Create(*network, rewardedUnitId);
  const std::uint64_t serial = ++rewardedSerial_;
  rewardedOpened_ = false;
  rewardedClosed_ = false;
  // The handlers are attached before LoadAd, so an event raised as soon as loading starts is not
  // missed.
  rewardedAd->OnAdLoaded(ForRewarded(serial, &GoogleAdManager::HandleRewardedAdLoaded));
  const std::function<void()> failed = ForRewarded(serial, &GoogleAdManager::HandleRewardedAdFailedToLoad);
  rewardedAd->OnAdFailedToLoad([failed](const std::string&) { failed(); });
  rewardedAd->OnAdOpening(ForRewarded(serial, &GoogleAdManager::HandleRewardedAdOpening));
  rewardedAd->OnUserEarnedReward(ForRewarded(serial, &GoogleAdManager::HandleShowResult));
  rewardedAd->OnAdClosed(ForRewarded(serial, &GoogleAdManager::HandleRewardedAdClosed));
  rewardedAd->LoadAd(adsdk::a::AdRequest{});
}

void GoogleAdManager::HandleRewardedAdLoaded() {
  rewardedBackoff_.Reset();
  AdBtnManager::RefreshAll(engine(), AdIsLoaded());
}

// Failures in a row wait 2, 4, 8, 16, 32 and then 60 seconds, because doubling 32 would pass the
// limit.
void GoogleAdManager::HandleRewardedAdFailedToLoad() {
  const float delay = rewardedBackoff_.NextDelay();
  engine::Log::Warning("ADS", "network A found no rewarded ad; trying again in " +
                                  std::to_string(static_cast<int>(delay)) + " s");
  rewardedRetry_.Arm(delay);
}

void GoogleAdManager::HandleRewardedAdOpening() {
  rewardedOpened_ = true;
  if (BackManager* music = BackManager::Instance(engine())) music->PauseAudio();
}

void GoogleAdManager::HandleShowResult() {
  if (!rewardedOpened_ || rewardedClosed_) return;
  RewardedAdFlow::Earn(adType, status);
}

void GoogleAdManager::HandleRewardedAdClosed() {
  if (!rewardedOpened_ || rewardedClosed_) return;
  // Marked before the reward is dispatched, so a repeated close cannot pay twice. The next load
  // comes last because it clears both flags for the new ad.
  rewardedClosed_ = true;
  RewardedAdFlow::Close(engine(), status, rewards);
  RequestAndLoadRewardedAd();
}

bool GoogleAdManager::ShowInterstitialAd() {
  if (interstitialLoaded()) {
    interstitialAd->Show();
    return true;
  }
  // A load under way or a waiting retry is left alone, so frequent requests neither restart the
  // load nor cut the backoff short.
  if (!interstitialLoading_ && !interstitialRetry_.armed()) RequestAndLoadInterstitialAd();
  return false;
}

void GoogleAdManager::RequestAndLoadInterstitialAd() {
  adsdk::a::NetworkA* network = Network();
  if (network == nullptr) return;
  interstitialRetry_.Cancel();
  DestroyInterstitialAd();
  interstitialAd = adsdk::a::InterstitialAd::Create(*network, interstitialUnitId);
  const std::uint64_t serial = ++interstitialSerial_;
  // Set before LoadAd and cleared by the loaded and failed handlers; until then ShowInterstitialAd
  // starts no second load.
  interstitialLoading_ = true;
  auto post = [events = events_, this, serial](void (GoogleAdManager::*step)()) {
    return [events, this, serial, step] {
      events->Post([this, serial, step] {
        if (serial == interstitialSerial_) (this->*step)();
      });
    };
  };
  interstitialAd->OnAdLoaded(post(&GoogleAdManager::HandleInterstitialLoaded));
  const std::function<void()> failed = post(&GoogleAdManager::HandleInterstitialFailedToLoad);
  interstitialAd->OnAdFailedToLoad([failed](const std::string&) { failed(); });
  interstitialAd->OnAdClosed(post(&GoogleAdManager::HandleInterstitialClosed));
  interstitialAd->LoadAd(adsdk::a::AdRequest{});
}

void GoogleAdManager::HandleInterstitialLoaded() {
  interstitialLoading_ = false;
  interstitialBackoff_.Reset();
}

void GoogleAdManager::HandleInterstitialFailedToLoad() {
  interstitialLoading_ = false;
  interstitialRetry_.Arm(interstitialBackoff_.NextDelay());
}

// This runs from the drained queue, so the closed ad is destroyed outside its own callback.
void GoogleAdManager::HandleInterstitialClosed() {
  RequestAndLoadInterstitialAd();
}

void GoogleAdManager::DestroyInterstitialAd() {
  if (interstitialAd) interstitialAd->Destroy();
  interstitialAd.reset();
}

// A hidden banner is kept and shown again; only a missing or failed one is requested anew.
void GoogleAdManager::ShowBannerView() {
  if (bannerView && !bannerFailed_) {
    bannerView->Show();
  } else {
    RequestBannerAd();
  }
}

void GoogleAdManager::HideBannerView() {
  if (bannerView) bannerView->Hide();
}

void GoogleAdManager::RequestBannerAd() {
  adsdk::a::NetworkA* network = Network();
  if (network == nullptr) return;
  if (bannerView) bannerView->Destroy();
  bannerFailed_ = false;
  bannerView = adsdk::a::BannerView::Create(*network, bannerUnitId, adsdk::a::AdSize::SmartBanner,
                                            adsdk::a::AdPosition::Bottom);
  // A banner that found no ad is asked for again at the next request.
  auto view = bannerView.get();
  bannerView->OnAdFailedToLoad([events = events_, this, view](const std::string&) {
    events->Post([this, view] {
      // The captured pointer is only compared, never dereferenced, since the banner may have been
      // replaced by the time this runs. Banners have no retry timer, so the flag waits for the
      // next ShowBannerView.
      if (view == bannerView.get()) bannerFailed_ = true;
    });
  });
  bannerView->LoadAd(adsdk::a::AdRequest{});
}

}  // namespace inkroll
