#pragma once

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Vec2.h"

namespace inkroll::autoplay {

// The bot's eye for ads: it takes every rewarded ad the scene offers in place of a skip (an
// enabled button of the scene's reward button list, on top where a finger would hit it; not
// the store's free coins, which the store offers again after every ad), waits for the ad's
// countdown to end and closes it, all through the pointer. An interstitial is closed once
// its countdown has ended too.
class AdWatcher {
 public:
  // Frames to wait after an ad closed before pressing another button, so that the panels
  // it changed have settled.
  static constexpr int kSettleFrames = 45;

  explicit AdWatcher(engine::Engine& engine) : engine_(engine) {}

  // Decides this frame's pointer input for the ads; true when the pointer was used (or
  // must be left alone because an ad is on screen).
  bool BeforeFrame();

  int adsWatched() const { return watched_; }
  bool adOnScreen() const;

 private:
  void Tap(engine::Vec2 screen);

  engine::Engine& engine_;
  bool releasePending_ = false;
  engine::Vec2 last_{};
  int settle_ = kSettleFrames;
  int watched_ = 0;
  bool sawAd_ = false;
};

}  // namespace inkroll::autoplay
