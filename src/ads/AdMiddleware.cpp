/*
 * Routes each ad request by asking the chooser first and then looking up only the chosen network's
 * adapter, with nothing cached between calls. The other network is never tried as a fallback: when
 * the chosen adapter is absent, show and hide requests do nothing, and the calls that return a
 * bool give false.
 */
#include "ads/AdMiddleware.h"

#include "ads/GoogleAdManager.h"
#include "ads/JudgeServerConnect.h"
#include "ads/PangolinController.h"

namespace inkroll {

bool AdMiddleware::UsesPangle() const {
  return JudgeServerConnect::Current(engine()) == ADType::Pangle;
}

// The adapters are looked up, never created: an empty adapter would start loading ads
// on a network nobody chose.
GoogleAdManager* AdMiddleware::Google() const {
  return engine().FindObjectOfType<GoogleAdManager>();
}

PangolinController* AdMiddleware::Pangolin() const {
  return engine().FindObjectOfType<PangolinController>();
}

void AdMiddleware::ShowRewardAd(AdType adType) {
  if (UsesPangle()) {
    if (PangolinController* b = Pangolin()) b->ShowRewardedAd(adType);
  } else if (GoogleAdManager* a = Google()) {
    a->ShowRewardAd(adType);
  }
}

// False means either that no adapter was found or that nothing was ready to show; on network A
// such a call can also start a load for a later request.
bool AdMiddleware::ShowInterstitialAd() {
  if (UsesPangle()) {
    PangolinController* b = Pangolin();
    return b != nullptr && b->ShowFullScreenVideoAd();
  }
  GoogleAdManager* a = Google();
  return a != nullptr && a->ShowInterstitialAd();
}

bool AdMiddleware::AdIsLoaded() const {
  if (UsesPangle()) {
    const PangolinController* b = Pangolin();
    return b != nullptr && b->isRewardedADLoaded();
  }
  const GoogleAdManager* a = Google();
  return a != nullptr && a->AdIsLoaded();
}

void AdMiddleware::ShowBannerAd() {
  if (UsesPangle()) {
    if (PangolinController* b = Pangolin()) b->LoadExpressBannerAd();
  } else if (GoogleAdManager* a = Google()) {
    a->ShowBannerView();
  }
}

void AdMiddleware::HideBannerAd() {
  if (UsesPangle()) {
    if (PangolinController* b = Pangolin()) b->DisposeBanner();
  } else if (GoogleAdManager* a = Google()) {
    a->HideBannerView();
  }
}

}  // namespace inkroll
