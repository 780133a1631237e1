#pragma once

#include "ads/AdType.h"
#include "foundation/Singleton.h"

namespace inkroll {

// The one entry point for ads: banner, interstitial and rewarded video. Every screen asks
// this facade, which forwards to the ad network chosen for the app run.
//
// No network adapter is wired in yet, so the facade answers as a device without ads does:
// no rewarded ad ever reads as loaded (AdIsLoaded is false, so reward buttons show their
// waiting spinner and ShowRewardAd grants nothing), and the interstitial and banner calls
// do nothing. None of them logs, so calling them every frame costs nothing.
class AdMiddleware : public Singleton<AdMiddleware> {
 public:
  void ShowRewardAd(AdType adType);
  void ShowInterstitialAd();
  bool AdIsLoaded() const;
  void ShowBannerAd();
  void HideBannerAd();
};

}  // namespace inkroll
