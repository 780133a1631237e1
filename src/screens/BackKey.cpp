#include "screens/BackKey.h"

#include "economy/UIDailyPanel.h"
#include "economy/UIGiftReward.h"
#include "economy/UIStorePanel.h"
#include "platform/engine/core/Engine.h"
#include "presentation/UISetUp.h"
#include "screens/UIFailPanel.h"
#include "screens/UIMain.h"
#include "screens/UIReborn.h"
#include "screens/UISettlePanel.h"

namespace inkroll {
namespace {

// Closes the first open panel of type T (an open panel is an active one).
template <class T>
bool CloseOpen(engine::Engine& engine) {
  const auto open = engine.FindObjectsOfType<T>();
  if (open.empty()) return false;
  open.front()->UnActive();
  return true;
}

template <class T>
bool IsOpen(engine::Engine& engine) {
  return !engine.FindObjectsOfType<T>().empty();
}

}  // namespace

BackKeyAction PressBackKey(engine::Engine& engine) {
  // The settings panel first: it can stand over the others.
  if (CloseOpen<UISetUp>(engine) || CloseOpen<UIStorePanel>(engine) || CloseOpen<UIDailyPanel>(engine)) {
    return BackKeyAction::ClosedPanel;
  }
  if (IsOpen<UISettlePanel>(engine) || IsOpen<UIFailPanel>(engine) || IsOpen<UIReborn>(engine) ||
      IsOpen<UIGiftReward>(engine)) {
    return BackKeyAction::Nothing;
  }
  const auto huds = engine.FindObjectsOfType<UIMain>();
  if (huds.empty()) return BackKeyAction::Nothing;
  huds.front()->BackMain();
  return BackKeyAction::BackToTitle;
}

}  // namespace inkroll
