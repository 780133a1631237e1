#pragma once

#include "platform/engine/core/Component.h"

namespace inkroll {

// The revive offer shown after a death while a life is left. The run-end screens issue
// completes it (its confirm spends a life and revives the ball); for now it declares the
// one operation the ball and the HUD call.
class UIReborn : public engine::Component {
 public:
  // Opens the panel.
  void Active() {}
};

}  // namespace inkroll
