/*
 * Passes a component's requests on to its object and engine. Both are reached through owner_, so
 * none of these calls work before the component is attached, apart from SetEnabled when the flag
 * does not change.
 */
#include "platform/engine/core/Component.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"

namespace engine {

Transform& Component::transform() const {
  return owner_->transform();
}

Engine& Component::engine() const {
  return owner_->engine();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // After destruction the flag still changes, but no hook follows from it.
  if (destroyed_) return;
  if (enabled) {
    // A component that has not had Awake yet just keeps the flag; ActivateComponent reads it when
    // the object becomes active.
    if (awoken_ && owner_->activeInHierarchy()) engine().ActivateComponent(*this);
  } else {
    engine().DeactivateComponent(*this);
  }
}

void Component::ScheduleInvoke(std::function<void()> call, float delay) {
  engine().invoker().Schedule(*this, std::move(call), delay);
}

void Component::CancelInvoke() {
  engine().invoker().Cancel(*this);
}

bool Component::IsInvoking() const {
  return engine().invoker().HasPending(*this);
}

}  // namespace engine
