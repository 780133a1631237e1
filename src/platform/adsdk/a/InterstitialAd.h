#pragma once

#include <memory>
#include <string>

#include "platform/adsdk/a/FullScreenAd.h"

namespace adsdk::a {

// An interstitial of network A: a full-screen ad with a countdown and no reward.
class InterstitialAd : public FullScreenAd {
 public:
  static std::shared_ptr<InterstitialAd> Create(NetworkA& network, std::string unitId) {
    return std::shared_ptr<InterstitialAd>(new InterstitialAd(network, std::move(unitId)));
  }

 private:
  InterstitialAd(NetworkA& network, std::string unitId) : FullScreenAd(network, std::move(unitId), false) {}
};

}  // namespace adsdk::a
