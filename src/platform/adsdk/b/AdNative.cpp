/*
 * Answers load requests with ads or an error, always through a callback queued on the network.
 * Whether a load fills is settled during the call, and the queued callback carries that outcome
 * together with the listener. The callbacks refer to the network and not to the AdNative, so the
 * network must outlive them while the AdNative need not.
 */
#include "platform/adsdk/b/AdNative.h"

#include "platform/adsdk/AdSdkSystem.h"
#include "platform/adsdk/b/NetworkB.h"
#include "platform/adsdk/b/VideoAd.h"

namespace adsdk::b {
namespace {

constexpr const char* kNoFill = "no ad to fill the slot";

// One video load: after the latency, the loaded video (then "cached"), or the error.
template <class Video, class Listener, class Loaded, class Cached>
void LoadVideo(NetworkB& network, std::shared_ptr<Listener> listener, Loaded loaded, Cached cached) {
  const bool fills = network.DrawFill();
  network.Deliver(network.sdk().settings().latency, [&network, listener, fills, loaded, cached] {
    // A load without a listener still draws its fill, but makes no ad and reports nothing.
    if (!listener) return;
    if (!fills) {
      listener->OnError(AdNative::kNoFillCode, kNoFill);
      return;
    }
    ((*listener).*loaded)(std::make_shared<Video>(network));
    ((*listener).*cached)();
  });
}

}  // namespace

// The slot's settings are not read for a video, so every slot loads the same way.
void AdNative::LoadRewardVideoAd(const AdSlot& /*slot*/, std::shared_ptr<IRewardVideoAdListener> listener) {
  LoadVideo<RewardVideoAd>(network_, std::move(listener), &IRewardVideoAdListener::OnRewardVideoAdLoad,
                           &IRewardVideoAdListener::OnRewardVideoCached);
}

void AdNative::LoadFullScreenVideoAd(const AdSlot& /*slot*/,
                                     std::shared_ptr<IFullScreenVideoAdListener> listener) {
  LoadVideo<FullScreenVideoAd>(network_, std::move(listener),
                               &IFullScreenVideoAdListener::OnFullScreenVideoAdLoad,
                               &IFullScreenVideoAdListener::OnFullScreenVideoCached);
}

void AdNative::LoadExpressBannerAd(const AdSlot& slot, const std::shared_ptr<IExpressAdListener>& listener) {
  const bool fills = network_.DrawFill();
  // At least one ad is made: an unset count, 0 or -3 gives 1, while 3 stays 3.
  const int count = slot.adCount.value_or(1) < 1 ? 1 : slot.adCount.value_or(1);
  NetworkB& network = network_;
  network_.Deliver(network_.sdk().settings().latency, [&network, listener, fills, count] {
    if (!listener) return;
    if (!fills) {
      listener->OnError(kNoFillCode, kNoFill);
      return;
    }
    std::vector<std::shared_ptr<ExpressAd>> ads;
    // The ads are made only when the answer is due, so a load that does not fill uses up no
    // handles. The network keeps each one until DestroyExpressAd is called with its handle.
    for (int i = 0; i < count; ++i) ads.push_back(network.MakeExpressAd());
    listener->OnExpressAdLoad(std::move(ads));
  });
}

}  // namespace adsdk::b
