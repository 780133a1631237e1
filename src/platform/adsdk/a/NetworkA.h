#pragma once

#include "platform/adsdk/WorkerThread.h"

namespace adsdk {
class AdSdkSystem;
}

namespace adsdk::a {

// Ad network A: rewarded ads, interstitials and a bottom banner. Every event of its ads
// (loaded, failed to load, opening, user earned reward, closed) is raised on the network's
// own worker thread, never on the game's main thread; the calls into it (load, show,
// destroy) are made on the main thread.
class NetworkA {
 public:
  explicit NetworkA(AdSdkSystem& sdk) : sdk_(sdk) {}

  AdSdkSystem& sdk() { return sdk_; }
  // Raises an event on the worker thread.
  void Raise(std::function<void()> event) { worker_.Post(std::move(event)); }
  // Blocks until every event raised so far has been handled.
  void WaitIdle() { worker_.WaitIdle(); }
  // Whether the next load fills (the shared settings, this network's own count of loads).
  bool DrawFill();
  int loads() const { return loads_; }

 private:
  AdSdkSystem& sdk_;
  int loads_ = 0;
  WorkerThread worker_;
};

}  // namespace adsdk::a
