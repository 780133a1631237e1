/*
 * Matches a button to the rewarded ad's state once at start, through its parent transform, then
 * turns the indicator on each update while isShow holds.
 */
#include "screens/FailWait.h"

#include "ads/AdMiddleware.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"

namespace inkroll {

void FailWait::Start() {
  IsLoading();
}

void FailWait::IsLoading() {
  // A scene without the ad facade never has an ad loaded.
  const AdMiddleware* ads = AdMiddleware::Instance(engine());
  const bool loaded = ads != nullptr && ads->AdIsLoaded();
  engine::Transform* parent = transform().parent();
  engine::Button* button = parent != nullptr ? parent->gameObject().GetComponent<engine::Button>() : nullptr;
  if (button != nullptr) {
    button->SetInteractable(loaded);
  } else {
    engine::Log::Error("SCREENS", "the ad indicator \"" + gameObject().name() + "\" is not on a button");
  }
  isShow = !loaded;
  gameObject().SetActive(!loaded);
}

void FailWait::Update() {
  // The step is a fixed 2 degrees per update, not scaled by time: 180 updates make one turn, three
  // seconds at 60 updates a second.
  if (isShow) transform().SetLocalRotation(transform().localRotation() + kDegreesPerFrame);
}

}  // namespace inkroll
