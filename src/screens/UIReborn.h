#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

namespace inkroll {

// The revive offer, shown after a death while a life is left: confirm spends the life and
// revives the ball where it fell; restart reloads the map without spending anything. The
// component sits on the panel's full-screen object; `win` is the window that pops in.
class UIReborn : public engine::Component {
 public:
  engine::Ref<engine::GameObject> win;

  // Scales the window in from nothing and shows the panel; no sound.
  void Active();
  // Hides the panel, spends one life (saved under "Lives") and revives the ball.
  void ConfirmReborn();
  // Reloads the map: the same level from the beginning, lives untouched.
  void Restart();
  void UnActive();
};

}  // namespace inkroll
