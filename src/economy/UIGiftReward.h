#pragma once

#include "platform/engine/core/Component.h"

namespace inkroll {

// The gift progress panel that follows a won level. The rewards issue completes it; for
// now it declares the one operation the HUD calls.
class UIGiftReward : public engine::Component {
 public:
  // Opens the panel.
  void Active() {}
};

}  // namespace inkroll
