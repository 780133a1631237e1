#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/adsdk/b/Listeners.h"

namespace adsdk {
class AdSdkSystem;
}

namespace adsdk::b {

class AdNative;
class ExpressAd;

// The Android activity the SDK places its views in.
struct Activity {
  int id = 0;
  bool operator==(const Activity&) const = default;
};

// Ad network B: reward videos, full-screen videos and express banners. Loads go through
// its ad-loading entry point (AdNative); every listener callback is queued and delivered
// on the main thread, in a later frame than the call that caused it.
class NetworkB {
 public:
  explicit NetworkB(AdSdkSystem& sdk) : sdk_(sdk) {}

  AdSdkSystem& sdk() { return sdk_; }
  std::shared_ptr<AdNative> CreateAdNative();
  // The simulated network needs no permission of the player.
  void RequestPermissionIfNecessary() {}
  // The current activity, as the engine's Android player class holds it.
  Activity CurrentActivity() const { return {1}; }

  // Native ad manager: places the express ad's view as a banner along the bottom of the
  // screen, or takes it away.
  void ShowExpressBannerAd(Activity activity, int handle,
                           const std::shared_ptr<IExpressAdInteractionListener>& interaction,
                           const std::shared_ptr<IDislikeInteractionListener>& dislike);
  void DestroyExpressAd(int handle);

  // Queues a callback for the main thread, after `seconds` of network time.
  void Deliver(float seconds, std::function<void()> callback);
  // Whether the next load fills.
  bool DrawFill();
  int loads() const { return loads_; }
  // Express ads made and not destroyed, and those of them placed on screen.
  int liveExpressAds() const { return static_cast<int>(express_.size()); }
  // A new express ad with a handle of its own, held until DestroyExpressAd.
  std::shared_ptr<ExpressAd> MakeExpressAd();

 private:
  struct Placed {
    std::shared_ptr<ExpressAd> ad;
    int bannerId = 0;
  };
  AdSdkSystem& sdk_;
  int loads_ = 0;
  int nextHandle_ = 1;
  std::map<int, Placed> express_;
};

}  // namespace adsdk::b
