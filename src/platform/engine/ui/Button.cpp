/*
 * Decides whether a button may be used from its own flag and the groups above it.
 */
#include "platform/engine/ui/Button.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace engine {

bool Button::IsInteractable() const {
  if (!interactable_) return false;
  // A CanvasGroup on the button's own object counts too.
  for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
    const auto* group = t->gameObject().GetComponent<CanvasGroup>();
    if (group != nullptr && group->isActiveAndEnabled() && !group->interactable) return false;
  }
  return true;
}

}  // namespace engine
