/*
 * Creates the objects that serve ads in a scene and fills in their settings. The network chooser
 * owns one child object per network, each with its own ids and its own copy of the reward table,
 * so rewards work the same whichever is activated. A separate object holds the facade and the
 * reward buttons.
 */
#include "scenes/prefabs/AdsPrefab.h"

#include "ads/AdBtnManager.h"
#include "ads/AdMiddleware.h"
#include "ads/GoogleAdManager.h"
#include "ads/JudgeServerConnect.h"
#include "ads/PangolinController.h"
#include "scenes/prefabs/AdRewards.h"

namespace inkroll::scenes {

void BuildAds(engine::Engine& e, const std::vector<engine::Button*>& rewardButtons) {
  {
    engine::GameObject& chooserObject = e.CreateObject("JudgeServerConnect");
    auto& chooser = chooserObject.AddComponent<JudgeServerConnect>();
    engine::GameObject& google = e.CreateObject("Google", &chooserObject.transform());
    // Switched off before its component is added and left that way, as is the other network's
    // object below.
    google.SetActive(false);
    auto& a = google.AddComponent<GoogleAdManager>();
    a.rewardedUnitId = AdAccount::kRewardedUnit;
    a.interstitialUnitId = AdAccount::kInterstitialUnit;
    a.bannerUnitId = AdAccount::kBannerUnit;
    a.rewards = GameAdRewards();
    engine::GameObject& pangle = e.CreateObject("Pangle", &chooserObject.transform());
    pangle.SetActive(false);
    auto& b = pangle.AddComponent<PangolinController>();
    b.rewardCodeId = AdAccount::kRewardCode;
    b.fullScreenCodeId = AdAccount::kFullScreenCode;
    b.bannerCodeId = AdAccount::kBannerCode;
    b.rewards = GameAdRewards();
    chooser.google = &google;
    chooser.pangle = &pangle;
  }
  engine::GameObject& ads = e.CreateObject("Ads");
  ads.AddComponent<AdMiddleware>();
  auto& buttons = ads.AddComponent<AdBtnManager>();
  // Entries are added unfiltered and in the caller's order, null pointers included.
  for (engine::Button* button : rewardButtons) buttons.BtnList.emplace_back(button);
}

}  // namespace inkroll::scenes
