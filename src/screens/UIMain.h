#pragma once

#include <vector>

#include "economy/UIGiftReward.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "foundation/Singleton.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "presentation/Localization.h"
#include "presentation/UISetUp.h"
#include "screens/UIReborn.h"
#include "screens/UISettlePanel.h"

namespace inkroll {

// The in-run HUD of a map scene: the level caption, the hearts, the progress bar toward
// the finish, the start prompt, pausing, the way back to the title, and the doors to the
// other run screens. A screen the scene does not hold is simply not opened.
//
// The settings panel tells it through the event bus when it opens and closes in the map.
class UIMain : public Singleton<UIMain>,
               public Tool::IEventListener<Tool::SetUpOpenInMapEvent>,
               public Tool::IEventListener<Tool::SetUpCloseInMapEvent> {
 public:
  // The hearts the HUD shows; a life count above it shows them all.
  static constexpr int kShownHearts = 2;
  // The scene BackMain returns to.
  static constexpr const char* kTitleScene = "Main";

  engine::Ref<engine::Slider> slider;  // progress toward the finish, 0 to 1
  engine::Ref<engine::GameObject> drawLine;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::GameObject> setUp;  // the child "Setup", found at the first update
  engine::Ref<engine::GameObject> readyPanel;
  engine::Ref<UISetUp> setUpPanel;
  engine::Ref<UISettlePanel> settlePanel;
  engine::Ref<UIReborn> rebornPanel;
  engine::Ref<UIGiftReward> giftRewardPanel;
  std::vector<engine::Ref<engine::GameObject>> heartList;
  int lives = 0;  // a copy of the saved "Lives"

  void Init();
  // Hides the start prompt and sets the ball moving.
  void StartGame();
  // Shows the start prompt and stops the run until the next touch.
  void PasuseGame();
  void PauseGame();
  void ContinueGame();
  // value: the ball's furthest x; the bar shows it as a share of the track.
  void SliderProgress(float value);
  // Back to the title scene, with time running again. When the build has no title scene
  // it logs one line and the run goes on.
  void BackMain();
  void OpenSetUp();
  // The run-end switch (true: level complete, false: level failed), the revive offer and
  // the gift panel; each hides the start prompt while it shows.
  void OpenSettle(bool value);
  void OpenReborn();
  // After a death: the revive offer while a life is left, else the level-failed panel.
  void OpenFailView();
  void OpenGiftReward();
  void ShowHeart(int num);
  // Spends one life and saves the count.
  void UseLives();

  // The settings panel opened: hide the settings button and pause the run; closed: both back.
  void OnEvent(Tool::SetUpOpenInMapEvent eventType) override;
  void OnEvent(Tool::SetUpCloseInMapEvent eventType) override;

 protected:
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Hooks the HUD onto the ball's progress, prompt, failure and finish.
  void ListenToBall();
  void HidePrompt();
  // The level caption, in the current language.
  void ShowLevelCaption();

  int captionLevel_ = 1;
  LanguageType captionLanguage_ = LanguageType::English;  // the caption's language
};

}  // namespace inkroll
