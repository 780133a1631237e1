/*
 * Switches the scene's reward buttons between usable and waiting: a refresh finds the button list
 * through the engine and hands over its entries one by one, while the step for a single button
 * needs no manager.
 */
#include "ads/AdBtnManager.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"

namespace inkroll {

void AdBtnManager::RefreshAll(engine::Engine& engine, bool loaded) {
  if (engine.activeSceneName() == kLoadingScene) return;
  AdBtnManager* manager = engine.FindObjectOfType<AdBtnManager>();
  if (manager == nullptr || manager->holdRefresh) return;  // a scene without reward buttons, or loading
  for (const engine::Ref<engine::Button>& button : manager->BtnList) RewardIsLoaded(button.Get(), loaded);
}

void AdBtnManager::RewardIsLoaded(engine::Button* button, bool loaded) {
  if (button == nullptr) return;
  // This is set before the spinner is looked up, so a button that lacks the child still gets the
  // right state and only the spinner step is lost.
  button->SetInteractable(loaded);
  engine::Transform* spinner = button->transform().Find(kSpinnerName);
  if (spinner == nullptr) {
    engine::Log::Error("ADS",
                       "the reward button \"" + button->gameObject().name() + "\" has no \"FailWait\" child");
    return;
  }
  spinner->gameObject().SetActive(!loaded);
}

}  // namespace inkroll
