#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"

namespace inkroll {

// The settings panel (sound, vibration, language). The settings issue completes it (the
// switches, hiding the HUD's settings button and stopping time in a map scene); for now it
// has the one operation the HUD calls.
class UISetUp : public engine::Component {
 public:
  // Shows the panel.
  void Active() { gameObject().SetActive(true); }
};

}  // namespace inkroll
