#pragma once

#include <string_view>

#include "ads/AdNetwork.h"
#include "foundation/Singleton.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

namespace inkroll {

// Chooses the ad network once per app run from the device's display language and
// activates the object of that network's adapter; the other adapter's object stays
// inactive, so only the chosen adapter ever starts. It lives for the whole process, and
// a copy arriving with a later scene removes itself (with its adapters) at once.
class JudgeServerConnect : public Singleton<JudgeServerConnect> {
 public:
  static inline bool isAlready = false;
  // No chooser kept yet: the state a new process starts with.
  static void ResetClassWideState() { isAlready = false; }

  ADType useADType = ADType::Admob;
  engine::Ref<engine::GameObject> google;  // carries GoogleAdManager
  engine::Ref<engine::GameObject> pangle;  // carries PangolinController

  // The network a device display language selects: "Chinese" (the name of the engine's
  // Chinese language, case-sensitive) network B, anything else network A.
  static ADType ChooseFor(std::string_view displayLanguage);
  // Activates the chosen adapter's object.
  void SwitchAd();
  // The active network of the app run: the chooser's choice, Admob when there is none.
  static ADType Current(engine::Engine& engine);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void DefaultADSetting();
};

}  // namespace inkroll
