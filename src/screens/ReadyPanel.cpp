#include "screens/ReadyPanel.h"

#include "platform/engine/core/Engine.h"
#include "run/GameManager.h"
#include "screens/UIMain.h"

namespace inkroll {

void ReadyPanel::Update() {
  const engine::Input& input = engine().input();
  if (!GameManager::isStart && (input.GetMouseButtonDown() || input.GetMouseButton())) {
    UIMain::Instance(engine())->StartGame();
  }
}

}  // namespace inkroll
