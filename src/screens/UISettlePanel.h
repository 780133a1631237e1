#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"

namespace inkroll {

// The run-end switch: the level-complete screen (true) or the level-failed screen (false).
// The run-end screens issue completes it (opening the success or failed panel it holds);
// for now it has the one operation the ball and the HUD call.
class UISettlePanel : public engine::Component {
 public:
  bool isSuccess = false;

  // Remembers the outcome and shows the switch.
  void OpenSettlePanel(bool value) {
    isSuccess = value;
    gameObject().SetActive(true);
  }
};

}  // namespace inkroll
