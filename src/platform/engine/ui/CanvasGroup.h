#pragma once

#include "platform/engine/core/Component.h"

namespace engine {

// Fades, disables or makes click-through a whole panel: alpha multiplies into every
// graphic below the group (nested groups multiply), interactable false makes every button
// below it non-interactable, blocksRaycasts false lets presses pass through to what lies
// beneath.
class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace engine
