/*
 * Runs the revive offer: both answers hide the panel before RunEndActions changes the run.
 */
#include "screens/UIReborn.h"

#include "run/GameManager.h"
#include "screens/RunEndActions.h"
#include "screens/UIMain.h"

namespace inkroll {

void UIReborn::Active() {
  if (engine::GameObject* window = win.Get()) RunEndActions::PopIn(window->transform());
  gameObject().SetActive(true);
}

void UIReborn::ConfirmReborn() {
  UnActive();
  if (UIMain* hud = UIMain::Instance(engine())) hud->UseLives();
  RunEndActions::Revive(engine());
}

void UIReborn::Restart() {
  // The flag is static and outlives the scene, so it is cleared before the reload.
  GameManager::isStart = false;
  UnActive();
  RunEndActions::ReloadScene(engine());
}

void UIReborn::UnActive() {
  gameObject().SetActive(false);
}

}  // namespace inkroll
