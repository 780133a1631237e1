#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"

namespace inkroll {

// The gift progress panel that follows a won level; the HUD opens it.
class UIGiftReward : public engine::Component {
 public:
  // Shows the panel.
  void Active() { gameObject().SetActive(true); }
};

}  // namespace inkroll
