#include "screens/ReadyPanel.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/UiSystem.h"
#include "run/GameManager.h"
#include "screens/UIMain.h"

namespace inkroll {

void ReadyPanel::Update() {
  const engine::Input& input = engine().input();
  if (GameManager::isStart || !(input.GetMouseButtonDown() || input.GetMouseButton())) return;
  // A press on a button of the HUD (the settings button) is the button's, not the start.
  engine::UiSystem* ui = engine::UiSystem::Find(engine());
  if (ui != nullptr && ui->IsPointerOverUi(engine())) return;
  if (UIMain* hud = UIMain::Instance(engine())) hud->StartGame();
}

}  // namespace inkroll
