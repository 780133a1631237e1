#pragma once

#include <memory>
#include <string>

#include "platform/adsdk/a/FullScreenAd.h"

namespace adsdk::a {

// A rewarded ad of network A. Besides the events every full-screen ad has, it raises
// "user earned reward" (on the worker thread) when its countdown ends, before the closed
// event; an ad closed earlier raises no reward.
class RewardedAd : public FullScreenAd {
 public:
  static std::shared_ptr<RewardedAd> Create(NetworkA& network, std::string unitId) {
    return std::shared_ptr<RewardedAd>(new RewardedAd(network, std::move(unitId)));
  }
  void OnUserEarnedReward(Handler handler) { SetRewardHandler(std::move(handler)); }

 private:
  RewardedAd(NetworkA& network, std::string unitId) : FullScreenAd(network, std::move(unitId), true) {}
};

}  // namespace adsdk::a
