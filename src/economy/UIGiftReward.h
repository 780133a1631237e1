#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"

namespace inkroll {

// The gift progress panel that follows a won level. The rewards issue completes it (the
// window's scale-in, the bar and its prize); for now it has the one operation the HUD calls.
class UIGiftReward : public engine::Component {
 public:
  // Shows the panel.
  void Active() { gameObject().SetActive(true); }
};

}  // namespace inkroll
