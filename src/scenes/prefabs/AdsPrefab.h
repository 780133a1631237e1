#pragma once

#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Button.h"

namespace inkroll::scenes {

// The publisher's ad unit ids of network A and code ids of network B.
struct AdAccount {
  static constexpr const char* kRewardedUnit = "inkroll-a-rewarded";
  static constexpr const char* kInterstitialUnit = "inkroll-a-interstitial";
  static constexpr const char* kBannerUnit = "inkroll-a-banner";
  static constexpr const char* kRewardCode = "inkroll-b-reward-video";
  static constexpr const char* kFullScreenCode = "inkroll-b-full-screen-video";
  static constexpr const char* kBannerCode = "inkroll-b-express-banner";
};

// The ads of a scene: the process-long network chooser "JudgeServerConnect" with its two
// adapter objects "Google" and "Pangle" (inactive; the chooser activates one), which a
// scene after the first brings again and the copy removes itself; and the scene's own
// "Ads" object with the facade and the list of its rewarded-ad buttons, each of which has
// a "FailWait" child.
void BuildAds(engine::Engine& engine, const std::vector<engine::Button*>& rewardButtons);

}  // namespace inkroll::scenes
