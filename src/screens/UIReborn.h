#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"

namespace inkroll {

// The revive offer shown after a death while a life is left. The run-end screens issue
// completes it (the window's scale-in, the confirm that spends a life and revives the
// ball); for now it has the one operation the ball and the HUD call.
class UIReborn : public engine::Component {
 public:
  // Shows the panel.
  void Active() { gameObject().SetActive(true); }
};

}  // namespace inkroll
