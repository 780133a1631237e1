/*
 * Moves a full-screen ad through its states: Idle, Loading, Loaded, Showing, Shown, with Failed
 * after an unfilled load and Destroyed reachable from all of them. Loads answer through the SDK's
 * delayed call and the stage reports through OnStage; both queue their events on the network's
 * worker, which keeps them in order. The mutex guards the state, the show id and the handlers,
 * since the main thread changes them while the worker reads them.
 */
#include "platform/adsdk/a/FullScreenAd.h"

#include "platform/adsdk/AdSdkSystem.h"
#include "platform/adsdk/a/NetworkA.h"
#include "platform/engine/core/Engine.h"

namespace adsdk::a {

FullScreenAd::FullScreenAd(NetworkA& network, std::string unitId, bool rewarded)
    : network_(network), unitId_(std::move(unitId)), rewarded_(rewarded) {}

FullScreenAd::~FullScreenAd() = default;

void FullScreenAd::OnAdLoaded(Handler handler) {
  std::lock_guard<std::mutex> hold(mutex_);
  loaded_ = std::move(handler);
}
void FullScreenAd::OnAdFailedToLoad(FailHandler handler) {
  std::lock_guard<std::mutex> hold(mutex_);
  failed_ = std::move(handler);
}
void FullScreenAd::OnAdOpening(Handler handler) {
  std::lock_guard<std::mutex> hold(mutex_);
  opening_ = std::move(handler);
}
void FullScreenAd::OnAdClosed(Handler handler) {
  std::lock_guard<std::mutex> hold(mutex_);
  closed_ = std::move(handler);
}

void FullScreenAd::SetRewardHandler(Handler handler) {
  std::lock_guard<std::mutex> hold(mutex_);
  earned_ = std::move(handler);
}

void FullScreenAd::LoadAd(const AdRequest& /*request*/) {
  {
    std::lock_guard<std::mutex> hold(mutex_);
    // A failed ad may be loaded again, but one that has been shown may not: Shown is not accepted
    // here.
    if (state_ != State::Idle && state_ != State::Failed) return;
    state_ = State::Loading;
  }
  const bool fills = network_.DrawFill();
  AdSdkSystem& sdk = network_.sdk();
  // The SDK keeps a loading ad alive until it has answered, as a real one holds its
  // native object.
  std::shared_ptr<FullScreenAd> keep = shared_from_this();
  sdk.After(sdk.settings().latency, [this, keep, fills] {
    {
      std::lock_guard<std::mutex> hold(mutex_);
      if (state_ != State::Loading) return;  // destroyed meanwhile
      state_ = fills ? State::Loaded : State::Failed;
    }
    network_.Raise([keep, fills] {
      FullScreenAd& ad = *keep;
      if (fills) {
        ad.RaiseOnWorker(&FullScreenAd::loaded_);
        return;
      }
      FailHandler failed;
      {
        std::lock_guard<std::mutex> hold(ad.mutex_);
        if (ad.state_ == State::Destroyed) return;
        // Copied by hand because RaiseOnWorker takes only handlers without arguments.
        failed = ad.failed_;
      }
      if (failed) failed("No fill");
    });
  });
}

bool FullScreenAd::IsLoaded() const {
  std::lock_guard<std::mutex> hold(mutex_);
  return state_ == State::Loaded;
}

bool FullScreenAd::destroyed() const {
  std::lock_guard<std::mutex> hold(mutex_);
  return state_ == State::Destroyed;
}

void FullScreenAd::Show() {
  {
    std::lock_guard<std::mutex> hold(mutex_);
    if (state_ != State::Loaded) return;
    state_ = State::Showing;
  }
  AdSdkSystem& sdk = network_.sdk();
  // The stage gets a weak reference, so a show in progress does not keep the ad alive; once the ad
  // is gone its events are dropped.
  std::weak_ptr<FullScreenAd> self = weak_from_this();
  FullScreenShow show;
  show.rewarded = rewarded_;
  show.seconds = sdk.settings().adLength;
  show.onEvent = [self](StageEvent event) {
    if (std::shared_ptr<FullScreenAd> ad = self.lock()) ad->OnStage(event);
  };
  // Opened without the lock, because a Closed event arriving during the call would lock the same
  // mutex in OnStage.
  const int id = sdk.stage().Open(sdk.engine(), std::move(show));
  std::lock_guard<std::mutex> hold(mutex_);
  if (id == 0) {
    state_ = State::Loaded;  // another ad is on screen; this one stays ready
  } else if (state_ == State::Showing) {
    // Kept for Destroy, which needs the id to take the ad off the screen.
    showId_ = id;
  }
}

void FullScreenAd::Destroy() {
  int showing = 0;
  {
    std::lock_guard<std::mutex> hold(mutex_);
    if (state_ == State::Destroyed) return;
    if (state_ == State::Showing) showing = showId_;
    state_ = State::Destroyed;
    // Clearing the handlers also releases whatever they captured.
    loaded_ = nullptr;
    failed_ = nullptr;
    opening_ = nullptr;
    closed_ = nullptr;
    earned_ = nullptr;
  }
  // Closed after the lock is released, as the stage may answer with a Closed event, which needs
  // it. That event finds the state Destroyed, so no handler runs.
  if (showing != 0) network_.sdk().stage().Close(network_.sdk().engine(), showing);
}

void FullScreenAd::RaiseOnWorker(Handler FullScreenAd::*slot) {
  Handler handler;
  {
    std::lock_guard<std::mutex> hold(mutex_);
    if (state_ == State::Destroyed) return;
    handler = this->*slot;
  }
  // Called without the lock, so a handler may use the ad, for instance ask IsLoaded, without
  // deadlocking.
  if (handler) handler();
}

void FullScreenAd::OnStage(StageEvent event) {
  std::shared_ptr<FullScreenAd> keep = shared_from_this();
  switch (event) {
    case StageEvent::Shown:
      network_.Raise([keep] { keep->RaiseOnWorker(&FullScreenAd::opening_); });
      break;
    case StageEvent::Completed:
      if (rewarded_) network_.Raise([keep] { keep->RaiseOnWorker(&FullScreenAd::earned_); });
      break;
    case StageEvent::Clicked:
      break;
    case StageEvent::Closed: {
      std::lock_guard<std::mutex> hold(mutex_);
      // Only a showing ad becomes Shown; a destroyed one stays destroyed. Raise merely queues the
      // event, so holding the lock across it is harmless.
      if (state_ == State::Showing) state_ = State::Shown;
      network_.Raise([keep] { keep->RaiseOnWorker(&FullScreenAd::closed_); });
      break;
    }
  }
}

}  // namespace adsdk::a
