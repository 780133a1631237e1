/*
 * Picks one of two ad adapters from the device language and wakes the matching one. Start stores
 * the choice in useADType before SwitchAd reads it to activate a single object. Current gives
 * other code the same choice, so an adapter can check that it is the one meant to run.
 */
#include "ads/JudgeServerConnect.h"

#include "foundation/RetentionGuard.h"
#include "platform/device/DeviceLanguage.h"
#include "platform/device/SystemLanguage.h"
#include "platform/engine/core/Log.h"

namespace inkroll {

ADType JudgeServerConnect::ChooseFor(std::string_view displayLanguage) {
  const auto member = device::ParseSystemLanguage(displayLanguage);
  return member == device::SystemLanguage::Chinese ? ADType::Pangle : ADType::Admob;
}

ADType JudgeServerConnect::Current(engine::Engine& engine) {
  const JudgeServerConnect* chooser = engine.FindObjectOfType<JudgeServerConnect>();
  // Until Start has run, a chooser found here still reports the field's initial value.
  return chooser != nullptr ? chooser->useADType : ADType::Admob;
}

void JudgeServerConnect::Awake() {
  // A second chooser would activate a second adapter; only the first one stays.
  RetainFirstCopy(isAlready, *this);
}

void JudgeServerConnect::Start() {
  if (gameObject().isDestroying()) return;  // a second copy, on its way out
  DefaultADSetting();
  SwitchAd();
}

void JudgeServerConnect::DefaultADSetting() {
  const std::string language = device::DeviceLanguage();
  useADType = ChooseFor(language);
  engine::Log::Info(
      "ADS", "device language " + language + ": ad network " + (useADType == ADType::Pangle ? "B" : "A"));
}

void JudgeServerConnect::SwitchAd() {
  engine::GameObject* chosen = useADType == ADType::Pangle ? pangle.Get() : google.Get();
  // The other network's object is not tried as a fallback.
  if (chosen == nullptr) {
    engine::Log::Error("ADS", "the chooser has no adapter object for the chosen network; no ads this run");
    return;
  }
  chosen->SetActive(true);
}

}  // namespace inkroll
