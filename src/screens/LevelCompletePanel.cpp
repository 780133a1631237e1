/*
 * Sets the window's pop-in going before the panel is activated, so it does not first appear at
 * full size; changing level is left to GameManager.
 */
#include "screens/LevelCompletePanel.h"

#include "presentation/BackManager.h"
#include "run/GameManager.h"
#include "screens/RunEndActions.h"

namespace inkroll {

void LevelCompletePanel::Active() {
  BackManager::Instance(engine())->PlaySound("Active", 1.0f);
  if (engine::GameObject* window = win.Get()) RunEndActions::PopIn(window->transform());
  gameObject().SetActive(true);
}

void LevelCompletePanel::Next() {
  BackManager::Instance(engine())->PlaySound("Active", 1.0f);
  GameManager::Instance(engine())->NextLevelMap();
}

}  // namespace inkroll
