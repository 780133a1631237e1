#pragma once

#include "ads/AdPurpose.h"
#include "foundation/Singleton.h"

namespace inkroll {

class GoogleAdManager;
class PangolinController;

// The one entry point for ads: banner, interstitial and rewarded video. Every call reads
// the chooser's network at that moment and forwards to that network's adapter. Without an
// active adapter (a scene built without ads) nothing is shown and no rewarded ad is ever
// loaded, so reward buttons keep their spinner.
class AdMiddleware : public Singleton<AdMiddleware> {
 public:
  void ShowRewardAd(AdType adType);
  // Shows the active network's interstitial if one is loaded; returns whether one showed.
  bool ShowInterstitialAd();
  bool AdIsLoaded() const;
  void ShowBannerAd();
  void HideBannerAd();

 private:
  GoogleAdManager* Google() const;
  PangolinController* Pangolin() const;
  bool UsesPangle() const;
};

}  // namespace inkroll
