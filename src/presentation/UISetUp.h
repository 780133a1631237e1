#pragma once

#include "platform/engine/core/Component.h"

namespace inkroll {

// The settings panel (sound, vibration, language). The settings issue completes it; for
// now it declares the one operation the HUD calls.
class UISetUp : public engine::Component {
 public:
  // Opens the panel; in a map scene it hides the HUD's settings button and stops time.
  void Active() {}
};

}  // namespace inkroll
