#pragma once

#include "platform/engine/core/Color.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/ClickEvent.h"

namespace engine {

// A press target. A click is a press and a release of the primary pointer over this
// button (the topmost graphic under the pointer belongs to it, or to a child of it) while
// it is interactable; it then calls onClick's listeners once. Sliding off before the
// release cancels the click.
//
// The look follows the state, over the button's whole subtree: while pressed (and the
// pointer still over it) it is tinted by pressedColor and drawn at pressedScale around its
// centre; while not interactable, by disabledColor. The drawing change never moves the
// transform, so tweens on the button's scale keep working.
class Button : public Component {
 public:
  ClickEvent onClick;

  Color pressedColor{0.82f, 0.82f, 0.82f, 1.0f};
  Color disabledColor{0.62f, 0.62f, 0.62f, 0.7f};
  float pressedScale = 0.94f;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  // interactable, and no CanvasGroup above it forbids interaction.
  bool IsInteractable() const;
  // The pointer went down on this button, is still held and still over it.
  bool isPressed() const { return pressed_; }

 private:
  friend class UiSystem;
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace engine
