#pragma once

#include "platform/engine/core/Component.h"

namespace inkroll {

// The busy indicator on a rewarded-ad button, a child of the button named "FailWait".
// When it first updates it asks whether a rewarded ad is ready: if so it hides itself and
// leaves the button usable; if not it disables the button and spins until the ad adapters,
// once an ad has loaded, re-enable the button and hide it. It spins whenever it is shown,
// also when a later refresh shows it again after a first hiding.
class FailWait : public engine::Component {
 public:
  static constexpr float kDegreesPerFrame = 2.0f;

  bool isShow = false;  // true while the indicator spins

  // Sets the guarded button's state from AdMiddleware::AdIsLoaded.
  void IsLoading();

 protected:
  void OnEnable() override { isShow = true; }
  void OnDisable() override { isShow = false; }
  void Start() override;
  void Update() override;
};

}  // namespace inkroll
