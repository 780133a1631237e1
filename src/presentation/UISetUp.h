#pragma once

#include <vector>

#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/UIImage.h"

namespace inkroll {

// The settings panel: the sound switch (music and effects, "Voice"), the vibration switch
// ("Shock") and the interface language. The switches raise events on the bus; the panel
// listens to them while it is enabled. Opened in a map scene it hides the HUD's settings
// button and pauses the run until it is closed.
class UISetUp : public engine::Component,
                public Tool::IEventListener<Tool::ClickVoiceDownEvent>,
                public Tool::IEventListener<Tool::ClickShockDownEvent> {
 public:
  // The name of the check mark under each switch.
  static constexpr const char* kCheckMarkName = "isChecked";

  engine::Ref<engine::Button> voice;
  engine::Ref<engine::Button> shock;
  bool isVoice = true;
  bool isShock = true;
  engine::Ref<engine::UIImage> lanIcon;
  engine::Ref<engine::GameObject> languageList;
  std::vector<engine::SpriteRef> iconList;  // one per language, named after it
  bool isShowList = false;

  void Active();
  void UnActive();
  // Toggles the language list.
  void ShowList();
  // Picks the language at `num` in iconList; an index outside it is ignored.
  void ChangeLanguage(int num);
  void InitSetting();
  void VoiceStatus();
  void ShockStatus();

  void OnEvent(Tool::ClickVoiceDownEvent eventType) override;
  void OnEvent(Tool::ClickShockDownEvent eventType) override;

  // Applies the saved vibration switch to the haptics library: what the game does at start,
  // before any panel opens (the sound switch is the music service's at its start).
  static void ApplySavedShock(engine::Engine& engine);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override { InitSetting(); }
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool InTitleScene() const;
  void StopListening();
  // The icon of the language the interface shows.
  void ShowCurrentLanguageIcon();
  static void ShowCheck(engine::Button* button, bool shown);
};

}  // namespace inkroll
