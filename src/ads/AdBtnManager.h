#pragma once

#include <vector>

#include "foundation/Singleton.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Button.h"

namespace inkroll {

// The current scene's rewarded-ad buttons. Each has a child named "FailWait", the spinner
// that turns while no rewarded ad is ready.
class AdBtnManager : public Singleton<AdBtnManager> {
 public:
  static constexpr const char* kLoadingScene = "Loading";
  static constexpr const char* kSpinnerName = "FailWait";

  std::vector<engine::Ref<engine::Button>> BtnList;
  // Set while the scene's loading screen shows (the title opens on one): its buttons are
  // not refreshed until it has gone, as on a scene named "Loading".
  bool holdRefresh = false;

  // The refresh after a rewarded ad finished loading: nothing while the active scene is
  // "Loading", while the button list holds its refresh, or when the scene has no button
  // list; otherwise, for every button in list order, RewardIsLoaded.
  static void RefreshAll(engine::Engine& engine, bool loaded);
  // One button: usable with its spinner hidden when an ad is loaded, else disabled with
  // its spinner shown. A button that is gone is skipped.
  static void RewardIsLoaded(engine::Button* button, bool loaded);
};

}  // namespace inkroll
