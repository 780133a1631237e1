/*
 * A click on a switch only raises an event; the matching OnEvent flips isVoice or isShock, and
 * VoiceStatus or ShockStatus then carries that field to the check mark, the service and the store.
 * InitSetting sends the stored values down the same path at Start. Language picks bypass the
 * events and go straight to Localization.
 */
#include "presentation/UISetUp.h"

#include <string>

#include "foundation/PrefKeys.h"
#include "foundation/Prefs.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Transform.h"
#include "platform/haptics/Haptics.h"
#include "presentation/BackManager.h"
#include "presentation/Localization.h"

namespace inkroll {
namespace {

void PlaySound(engine::Engine& engine, const char* name) {
  if (BackManager* music = BackManager::Instance(engine)) music->PlaySound(name, 1.0f);
}

}  // namespace

void UISetUp::ApplySavedShock(engine::Engine& engine) {
  if (haptics::Haptics* vibration = haptics::HapticsOf(engine)) {
    vibration->SetHapticsEnabled(Read(Prefs(engine), PrefKeys::Shock) == 1);
  }
}

void UISetUp::Awake() {
  if (engine::Button* button = voice.Get()) {
    button->onClick.AddListener([] { Tool::EventManager::TriggerEvent(Tool::ClickVoiceDownEvent{}); });
  }
  if (engine::Button* button = shock.Get()) {
    button->onClick.AddListener([] { Tool::EventManager::TriggerEvent(Tool::ClickShockDownEvent{}); });
  }
}

void UISetUp::OnEnable() {
  Tool::EventRegister::EventStartListening<Tool::ClickVoiceDownEvent>(this);
  Tool::EventRegister::EventStartListening<Tool::ClickShockDownEvent>(this);
}

void UISetUp::OnDisable() {
  StopListening();
}

void UISetUp::OnDestroy() {
  StopListening();
}

// Reached from both OnDisable and OnDestroy, so it may run when the listeners are already gone.
// Each type registered in OnEnable needs its counterpart here.
void UISetUp::StopListening() {
  Tool::EventRegister::EventStopListening<Tool::ClickVoiceDownEvent>(this);
  Tool::EventRegister::EventStopListening<Tool::ClickShockDownEvent>(this);
}

void UISetUp::InitSetting() {
  const prefs::PreferenceStore* store = Prefs(engine());
  // Only a stored 1 means on. Any other number counts as off, and the status calls below then
  // write it back as 0.
  isVoice = Read(store, PrefKeys::Voice) == 1;
  isShock = Read(store, PrefKeys::Shock) == 1;
  VoiceStatus();
  ShockStatus();
  ShowCurrentLanguageIcon();
}

void UISetUp::ShowCurrentLanguageIcon() {
  engine::UIImage* icon = lanIcon.Get();
  if (icon == nullptr) return;
  // The language the interface shows: the player's choice, or the device's before any.
  const std::string_view current = Localization::LanguageName(Localization::currentLanguage);
  // Sprites are matched by the exact strings LanguageName returns, so renaming an icon breaks the
  // link. Without a match the old picture stays.
  for (const engine::SpriteRef& sprite : iconList) {
    if (sprite != nullptr && sprite->name == current) icon->sprite = sprite;
  }
}

void UISetUp::ShowCheck(engine::Button* button, bool shown) {
  if (button == nullptr) return;
  if (engine::Transform* mark = button->transform().Find(kCheckMarkName)) mark->gameObject().SetActive(shown);
}

void UISetUp::VoiceStatus() {
  prefs::PreferenceStore* store = Prefs(engine());
  BackManager* music = BackManager::Instance(engine());
  ShowCheck(voice.Get(), isVoice);
  if (isVoice) {
    // Has to read the store before the write below: a stored 0 while isVoice is true marks a real
    // change from off to on. When InitSetting arrives with a stored 1, the test fails and
    // PlayAudio is not called again. If the write came first, the music would not resume after a
    // click.
    if (Read(store, PrefKeys::Voice) == 0 && music != nullptr) music->PlayAudio();
    Write(store, PrefKeys::Voice, 1);
  } else {
    if (music != nullptr) music->PauseAudio();
    Write(store, PrefKeys::Voice, 0);
  }
}

void UISetUp::ShockStatus() {
  ShowCheck(shock.Get(), isShock);
  if (haptics::Haptics* vibration = haptics::HapticsOf(engine())) vibration->SetHapticsEnabled(isShock);
  Write(Prefs(engine()), PrefKeys::Shock, isShock ? 1 : 0);
}

void UISetUp::OnEvent(Tool::ClickVoiceDownEvent /*eventType*/) {
  isVoice = !isVoice;
  VoiceStatus();
}

void UISetUp::OnEvent(Tool::ClickShockDownEvent /*eventType*/) {
  isShock = !isShock;
  ShockStatus();
}

void UISetUp::ShowList() {
  if (engine::GameObject* list = languageList.Get()) {
    // The list's own state decides, so the first press never "hides" a hidden list.
    const bool show = !list->activeSelf();
    list->SetActive(show);
    // After a press this holds the opposite of what is visible: true while the list is hidden.
    // ChangeLanguage follows the same sense when it closes the list.
    isShowList = !show;
    return;
  }
  isShowList = !isShowList;
}

void UISetUp::ChangeLanguage(int num) {
  // The range tests must come before the entry is read. An empty slot is ignored like an index
  // outside the list, since its name is needed below.
  if (num < 0 || static_cast<std::size_t>(num) >= iconList.size() ||
      iconList[static_cast<std::size_t>(num)] == nullptr) {
    return;
  }
  const engine::SpriteRef& sprite = iconList[static_cast<std::size_t>(num)];
  if (engine::UIImage* icon = lanIcon.Get()) icon->sprite = sprite;
  if (engine::GameObject* list = languageList.Get()) list->SetActive(false);
  isShowList = true;
  // The sprite's name is the language name itself: an icon named "Arabic" selects Arabic.
  if (Localization* language = Localization::Instance(engine())) language->ChangeLanguage(sprite->name);
}

bool UISetUp::InTitleScene() const {
  // Every scene whose name contains "Main" counts as the title; in all others the panel sends the
  // map events.
  return engine().activeSceneName().find("Main") != std::string::npos;
}

void UISetUp::Active() {
  PlaySound(engine(), "Active");
  gameObject().SetActive(true);
  // In a map the HUD hides its settings button and pauses the run.
  if (!InTitleScene()) Tool::EventManager::TriggerEvent(Tool::SetUpOpenInMapEvent{});
}

void UISetUp::UnActive() {
  PlaySound(engine(), "UnActive");
  // Goes out before the object is switched off, mirroring Active, so the panel is still active at
  // both map events.
  if (!InTitleScene()) Tool::EventManager::TriggerEvent(Tool::SetUpCloseInMapEvent{});
  gameObject().SetActive(false);
}

}  // namespace inkroll
