#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/adsdk/AdStage.h"
#include "platform/adsdk/a/AdRequest.h"

namespace adsdk::a {

class NetworkA;

// What network A's rewarded ads and interstitials share: load once, show once. Handlers
// are subscribed on the main thread before LoadAd and are called on the network's worker
// thread, each event once, in the order loaded (or failed to load), opening, closed.
// After Destroy no handler is called again; one already running may still finish, so
// whatever a handler reaches must outlive the ad or be shared with it.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  using Handler = std::function<void()>;
  using FailHandler = std::function<void(const std::string& message)>;

  virtual ~FullScreenAd();
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;

  void OnAdLoaded(Handler handler);
  void OnAdFailedToLoad(FailHandler handler);
  void OnAdOpening(Handler handler);
  void OnAdClosed(Handler handler);

  // Starts loading; the answer comes after the network's latency. Ignored while loading,
  // loaded or shown.
  void LoadAd(const AdRequest& request);
  // True from a successful load until the ad is shown. Any thread.
  bool IsLoaded() const;
  // Shows the loaded ad full screen; nothing when it is not loaded or another ad shows.
  void Show();
  // No more events; a showing ad leaves the screen at once.
  void Destroy();
  bool destroyed() const;
  const std::string& unitId() const { return unitId_; }

 protected:
  FullScreenAd(NetworkA& network, std::string unitId, bool rewarded);
  // The rewarded ad's "user earned reward" handler.
  void SetRewardHandler(Handler handler);

 private:
  // Runs a handler copied under the lock, on the worker thread, unless destroyed.
  void RaiseOnWorker(Handler FullScreenAd::*slot);

  enum class State { Idle, Loading, Loaded, Failed, Showing, Shown, Destroyed };
  void OnStage(StageEvent event);

  NetworkA& network_;
  const std::string unitId_;
  const bool rewarded_;
  State state_ = State::Idle;
  int showId_ = 0;
  Handler loaded_;
  FailHandler failed_;
  Handler opening_;
  Handler closed_;
  Handler earned_;
  mutable std::mutex mutex_;
};

}  // namespace adsdk::a
