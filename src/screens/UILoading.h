#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Slider.h"

namespace inkroll {

// The loading screen the game opens on: its bar fills over two seconds, then it hides
// itself, shows the title interface (`Main`) and counts one interstitial opportunity.
// While it shows, the scene's reward buttons are not refreshed after a completed load; when
// it goes they are set once from whether a rewarded ad is loaded then.
//
// It plays once per run of the app. Every later entry into the title scene (the way back
// from a map) skips it: the interface shows at once and nothing is counted.
class UILoading : public engine::Component {
 public:
  static constexpr float kLoadingSeconds = 2.0f;

  // Set once the loading screen has played in this run of the app.
  static inline bool isLoaded = false;
  static void ResetClassWideState() { isLoaded = false; }

  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::GameObject> Main;

  // Starts the fill; runs when the component starts.
  void Loading();

 protected:
  void Start() override { Loading(); }

 private:
  void Finish(bool count);
};

}  // namespace inkroll
