#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ads/AdPurpose.h"
#include "ads/AdRewardTable.h"
#include "ads/LoadBackoff.h"
#include "ads/MainThreadQueue.h"
#include "foundation/Singleton.h"

namespace adsdk::a {
class BannerView;
class InterstitialAd;
class NetworkA;
class RewardedAd;
}  // namespace adsdk::a

namespace inkroll {

// The adapter of ad network A: one rewarded ad kept loaded, an interstitial kept loaded
// and shown only at the moment it is asked for, and the bottom banner made on the first
// request. Network A raises its events on its own worker thread; every handler here only
// posts the event to the main thread, where the game's part runs at this component's next
// Update. It lives for the whole process.
class GoogleAdManager : public Singleton<GoogleAdManager> {
 public:
  static inline bool isAlready = false;
  // No adapter kept yet: the state a new process starts with.
  static void ResetClassWideState() { isAlready = false; }

  // The publisher's ad unit ids (scene data).
  std::string rewardedUnitId;
  std::string interstitialUnitId;
  std::string bannerUnitId;
  AdRewardTable rewards;  // who receives a reward (scene data)

  AdType adType = AdType::AddCoin;  // the purpose of the latest request
  std::string status{kAdStatusNull};

  // Requests: the purpose is recorded, the status reset, and the loaded ad (if any) shown.
  void ShowRewardAd(AdType value);
  void ShowRewardedAd();
  // Shows the loaded interstitial now, or nothing (a load starts if none is under way);
  // returns whether one showed.
  bool ShowInterstitialAd();
  bool AdIsLoaded() const;
  void ShowBannerView();
  void HideBannerView();

  void RequestAndLoadRewardedAd();
  void RequestAndLoadInterstitialAd();
  void RequestBannerAd();
  void DestroyInterstitialAd();

  // The game's side of the rewarded ad's events, on the main thread.
  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad();
  void HandleRewardedAdOpening();
  void HandleShowResult();
  void HandleRewardedAdClosed();

  // The interstitial's events, on the main thread.
  void HandleInterstitialLoaded();
  void HandleInterstitialFailedToLoad();
  void HandleInterstitialClosed();

  bool interstitialLoaded() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  adsdk::a::NetworkA* Network();
  // Posts `handler` to the main thread when the event belongs to the current rewarded ad.
  std::function<void()> ForRewarded(std::uint64_t serial, void (GoogleAdManager::*handler)());

  std::shared_ptr<adsdk::a::RewardedAd> rewardedAd;
  std::shared_ptr<adsdk::a::InterstitialAd> interstitialAd;
  std::shared_ptr<adsdk::a::BannerView> bannerView;
  bool started_ = false;
  std::uint64_t rewardedSerial_ = 0;  // which rewarded ad the events are for
  bool rewardedOpened_ = false;       // it went on screen: only then can it pay
  bool rewardedClosed_ = false;       // its close was handled: later events pay nothing
  std::uint64_t interstitialSerial_ = 0;
  bool interstitialLoading_ = false;
  bool bannerFailed_ = false;
  bool warnedNoNetwork_ = false;
  LoadBackoff rewardedBackoff_;
  LoadBackoff interstitialBackoff_;
  RetryTimer rewardedRetry_;
  RetryTimer interstitialRetry_;
  std::shared_ptr<MainThreadQueue> events_ = std::make_shared<MainThreadQueue>();
};

}  // namespace inkroll
