#include "ads/AdMiddleware.h"

namespace inkroll {

// Without an adapter there is never a loaded ad to show, and no reward to dispatch.
void AdMiddleware::ShowRewardAd(AdType /*adType*/) {}

void AdMiddleware::ShowInterstitialAd() {}

bool AdMiddleware::AdIsLoaded() const {
  return false;
}

void AdMiddleware::ShowBannerAd() {}

void AdMiddleware::HideBannerAd() {}

}  // namespace inkroll
