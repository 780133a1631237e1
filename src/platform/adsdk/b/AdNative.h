#pragma once

#include <memory>

#include "platform/adsdk/b/AdSlot.h"
#include "platform/adsdk/b/Listeners.h"

namespace adsdk::b {

class NetworkB;

// Network B's ad-loading entry point. Each load answers once on its listener, after the
// network's latency: the loaded ad(s), or OnError.
class AdNative {
 public:
  explicit AdNative(NetworkB& network) : network_(network) {}

  void LoadRewardVideoAd(const AdSlot& slot, std::shared_ptr<IRewardVideoAdListener> listener);
  void LoadFullScreenVideoAd(const AdSlot& slot, std::shared_ptr<IFullScreenVideoAdListener> listener);
  void LoadExpressBannerAd(const AdSlot& slot, const std::shared_ptr<IExpressAdListener>& listener);

  static constexpr int kNoFillCode = 20001;

 private:
  NetworkB& network_;
};

}  // namespace adsdk::b
