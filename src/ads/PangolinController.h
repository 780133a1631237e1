#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/AdPurpose.h"
#include "ads/AdRewardTable.h"
#include "ads/LoadBackoff.h"
#include "foundation/Singleton.h"
#include "platform/adsdk/b/Listeners.h"
#include "platform/adsdk/b/NetworkB.h"
#include "platform/engine/core/Ref.h"

namespace adsdk::b {
class AdNative;
class ExpressAd;
class FullScreenVideoAd;
class RewardVideoAd;
}  // namespace adsdk::b

namespace engine {
class Button;
}

namespace inkroll {

// The adapter of ad network B: a reward video and a full-screen video (the interstitial)
// kept loaded, and an express banner loaded on each request and shown on the title
// scene. Network B calls the listeners below on the main thread. It lives for the whole
// process.
class PangolinController : public Singleton<PangolinController> {
 public:
  static inline bool isAlready = false;
  // No adapter kept yet: the state a new process starts with.
  static void ResetClassWideState() { isAlready = false; }
  static constexpr const char* kTitleScene = "Main";
  static constexpr int kBannerSlideIntervalMs = 30000;

  // The publisher's code ids (scene data).
  std::string rewardCodeId;
  std::string fullScreenCodeId;
  std::string bannerCodeId;
  AdRewardTable rewards;  // who receives a reward (scene data)

  AdType adType = AdType::AddCoin;
  std::string status{kAdStatusNull};
  std::shared_ptr<adsdk::b::FullScreenVideoAd> fullScreenVideoAd;

  bool isRewardedADLoaded() const { return rewardAd != nullptr; }
  // Records the purpose, resets the status and shows the loaded reward video; the music
  // pauses only when a video is actually shown.
  void ShowRewardedAd(AdType value);
  // Shows the loaded full-screen video, if one is held; returns whether one showed.
  bool ShowFullScreenVideoAd();
  void LoadExpressBannerAd();
  void DisposeBanner();
  void LoadRewardVideoAd();
  void LoadFullScreenVideoAd();
  void ShowExpressBannerAd();
  adsdk::b::Activity GetActivity();
  void RewardIsLoaded(engine::Button* button) const;
  void DisposeReward();
  void ShowRewardAd();
  void DisposeVideo();

  // The adapter's side of the play events.
  void HandleRewardedAdClosed();
  void HandleInterstitialAdClosed();

  bool bannerHeld() const { return mExpressBannerAd != nullptr; }

  // The SDK's listeners. Each holds the adapter it reports to.
  class RewardVideoAdListener;
  class RewardAdInteractionListener;
  class FullScreenVideoAdListener;
  class FullScreenAdInteractionListener;
  class ExpressAdListener;
  class ExpressAdInteractionListener;
  class ExpressAdDislikeCallback;
  class AppDownloadListener;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  adsdk::b::NetworkB* Network();
  adsdk::b::AdNative* AdNative();
  void RewardLoaded(std::shared_ptr<adsdk::b::RewardVideoAd> ad);
  void RewardFailed();
  void VideoComplete(const adsdk::b::RewardVideoAd* ad);
  void RewardClosed(const adsdk::b::RewardVideoAd* ad);
  void FullScreenLoaded(std::shared_ptr<adsdk::b::FullScreenVideoAd> ad);
  void FullScreenFailed();
  void BannerLoaded(std::shared_ptr<adsdk::b::ExpressAd> ad);

  std::shared_ptr<adsdk::b::RewardVideoAd> rewardAd;
  std::shared_ptr<adsdk::b::AdNative> adNative;
  std::optional<adsdk::b::Activity> activity;
  std::shared_ptr<adsdk::b::ExpressAd> mExpressBannerAd;
  // The reward video on screen: its events are the ones that count, once.
  std::shared_ptr<adsdk::b::RewardVideoAd> playing_;
  bool rewardLoading_ = false;
  bool fullScreenLoading_ = false;
  bool pausedForAd_ = false;
  bool warnedNoNetwork_ = false;
  LoadBackoff rewardBackoff_;
  LoadBackoff fullScreenBackoff_;
  RetryTimer rewardRetry_;
  RetryTimer fullScreenRetry_;

  friend class RewardVideoAdListener;
  friend class RewardAdInteractionListener;
  friend class FullScreenVideoAdListener;
  friend class FullScreenAdInteractionListener;
  friend class ExpressAdListener;
};

}  // namespace inkroll
