#pragma once

#include "platform/engine/core/Component.h"

namespace inkroll {

// The run-end switch: the level-complete screen (true) or the level-failed screen (false).
// The run-end screens issue completes it; for now it declares the one operation the ball
// and the HUD call.
class UISettlePanel : public engine::Component {
 public:
  void OpenSettlePanel(bool /*isSuccess*/) {}
};

}  // namespace inkroll
