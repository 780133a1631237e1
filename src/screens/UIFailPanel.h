#pragma once

#include "foundation/Singleton.h"

namespace inkroll {

// The level-failed panel, shown after a death with no life left. It offers a rewarded
// video ad that revives the ball for free, and a restart of the map. The component sits on
// the panel's window, a child of the run-end switch (UISettlePanel); the rewarded-ad
// dispatch reaches it through Instance while it is open.
class UIFailPanel : public Singleton<UIFailPanel> {
 public:
  static constexpr float kWhooshVolume = 0.8f;  // the opening sound

  // Plays "Whoosh", scales the window in, shows it and counts one interstitial opportunity.
  // The panel already open: nothing.
  void Active();
  // Asks for the revive ad; the reward, if earned, arrives later as a call to Reborn.
  void ViewAd();
  // The revive ad's reward: closes the panels and revives the ball without spending a life.
  void Reborn();
  // Reloads the map: the same level from the beginning, lives untouched.
  void Restart();
  // Hides the panel and the run-end switch above it.
  void UnActive();
};

}  // namespace inkroll
