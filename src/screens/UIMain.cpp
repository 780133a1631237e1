#include "screens/UIMain.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ads/AdMiddleware.h"
#include "foundation/PrefKeys.h"
#include "foundation/Prefs.h"
#include "platform/engine/core/Log.h"
#include "presentation/BackManager.h"
#include "run/Common.h"
#include "run/GameManager.h"
#include "run/PlayerControl.h"

namespace inkroll {

void UIMain::Start() {
  Init();
  ListenToBall();
  if (AdMiddleware* ads = AdMiddleware::Instance(engine())) ads->HideBannerAd();
}

void UIMain::Update() {
  // The caption is the game's own text, not the localisation library's: a language chosen in
  // the settings during a run is followed here, as every other text follows it.
  if (Localization::currentLanguage != captionLanguage_) ShowLevelCaption();
}

void UIMain::ShowLevelCaption() {
  captionLanguage_ = Localization::currentLanguage;
  if (engine::Text* text = levelText.Get()) text->SetText(Common::MapLevel(captionLevel_));
}

void UIMain::OnEnable() {
  Tool::EventRegister::EventStartListening<Tool::SetUpOpenInMapEvent>(this);
  Tool::EventRegister::EventStartListening<Tool::SetUpCloseInMapEvent>(this);
}

void UIMain::OnDisable() {
  Tool::EventRegister::EventStopListening<Tool::SetUpOpenInMapEvent>(this);
  Tool::EventRegister::EventStopListening<Tool::SetUpCloseInMapEvent>(this);
}

void UIMain::OnEvent(Tool::SetUpOpenInMapEvent /*eventType*/) {
  if (engine::GameObject* button = setUp.Get()) button->SetActive(false);
  PauseGame();
}

void UIMain::OnEvent(Tool::SetUpCloseInMapEvent /*eventType*/) {
  if (engine::GameObject* button = setUp.Get()) button->SetActive(true);
  ContinueGame();
}

void UIMain::Init() {
  prefs::PreferenceStore* store = Prefs(engine());
  captionLevel_ = std::max(1, Read(store, PrefKeys::Level));
  ShowLevelCaption();
  lives = Read(store, PrefKeys::Lives);
  ShowHeart(lives);
  // Two consecutive scenes of the build share one music track.
  const int track = static_cast<int>(std::ceil(static_cast<float>(engine().activeSceneBuildIndex()) * 0.5f));
  if (BackManager* music = BackManager::Instance(engine()))
    music->ChangeMusic("Map" + std::to_string(track), 1.0f);
  engine::Transform* found = transform().Find("Setup");
  setUp = found != nullptr ? &found->gameObject() : nullptr;
}

void UIMain::ListenToBall() {
  const GameManager* run = GameManager::Instance(engine());
  engine::GameObject* ball = run != nullptr ? run->player.Get() : nullptr;
  PlayerControl* control = ball != nullptr ? ball->GetComponent<PlayerControl>() : nullptr;
  if (control == nullptr) return;
  const engine::Ref<UIMain> self(this);
  const auto call = [self](void (UIMain::*method)()) {
    return [self, method] {
      if (UIMain* hud = self.Get()) (hud->*method)();
    };
  };
  control->onProgress = [self](float reached) {
    if (UIMain* hud = self.Get()) hud->SliderProgress(reached);
  };
  control->onReady = call(&UIMain::PasuseGame);
  control->onFailed = call(&UIMain::OpenFailView);
  control->onFinished = [self] {
    if (UIMain* hud = self.Get()) hud->OpenSettle(true);
  };
}

void UIMain::StartGame() {
  if (engine::GameObject* prompt = readyPanel.Get()) prompt->SetActive(false);
  GameManager::isStart = true;
  const GameManager* run = GameManager::Instance(engine());
  engine::GameObject* ball = run != nullptr ? run->player.Get() : nullptr;
  if (ball == nullptr) return;
  ball->SetActive(true);
  if (auto* control = ball->GetComponent<PlayerControl>()) control->StartMove();
}

void UIMain::PasuseGame() {
  if (engine::GameObject* prompt = readyPanel.Get()) prompt->SetActive(true);
  GameManager::isStart = false;
}

void UIMain::PauseGame() {
  engine().time().SetTimeScale(0.0f);
}

void UIMain::ContinueGame() {
  engine().time().SetTimeScale(1.0f);
}

void UIMain::SliderProgress(float value) {
  engine::Slider* bar = slider.Get();
  if (bar == nullptr) return;
  const GameManager* run = GameManager::Instance(engine());
  const float distance = run != nullptr ? run->distance : 0.0f;
  bar->SetValue(distance > 0.0f ? value / distance : 0.0f);
}

void UIMain::BackMain() {
  if (BackManager* music = BackManager::Instance(engine())) music->PlaySound("Active", 1.0f);
  // Without a title scene to go to, the run carries on as it was rather than stopping
  // with no prompt to resume it.
  if (engine().scenes().FindByName(kTitleScene) == nullptr) {
    engine::Log::Error("SCREENS", "there is no scene \"" + std::string(kTitleScene) + "\" to go back to");
    return;
  }
  GameManager::isStart = false;
  // The settings panel may have stopped time; the title scene must not start frozen.
  engine().time().SetTimeScale(1.0f);
  engine().LoadScene(kTitleScene);
}

void UIMain::OpenSetUp() {
  if (UISetUp* panel = setUpPanel.Get()) panel->Active();
}

// A run-end window (and the gift panel after it) ends the run's wait on the start prompt:
// the prompt would show through the shade and promise a start that the window's buttons
// decide instead. A revive shows it again.
void UIMain::OpenSettle(bool value) {
  UISettlePanel* panel = settlePanel.Get();
  if (panel == nullptr) return;
  HidePrompt();
  panel->OpenSettlePanel(value);
}

void UIMain::OpenReborn() {
  UIReborn* panel = rebornPanel.Get();
  if (panel == nullptr) return;
  HidePrompt();
  panel->Active();
}

void UIMain::HidePrompt() {
  if (engine::GameObject* prompt = readyPanel.Get()) prompt->SetActive(false);
}

void UIMain::OpenFailView() {
  if (lives >= 1) {
    OpenReborn();
  } else {
    OpenSettle(false);
  }
}

void UIMain::OpenGiftReward() {
  UIGiftReward* panel = giftRewardPanel.Get();
  if (panel == nullptr) return;
  HidePrompt();
  panel->Active();
}

void UIMain::ShowHeart(int num) {
  const int count = std::min(static_cast<int>(heartList.size()), kShownHearts);
  for (int i = 0; i < count; ++i) {
    if (engine::GameObject* heart = heartList[static_cast<std::size_t>(i)].Get()) heart->SetActive(i < num);
  }
}

void UIMain::UseLives() {
  // The revive panel is offered only with a life left; the count never goes below 0.
  lives = std::max(0, lives - 1);
  Write(Prefs(engine()), PrefKeys::Lives, lives);
  ShowHeart(lives);
}

}  // namespace inkroll
