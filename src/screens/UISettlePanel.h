#pragma once

#include "foundation/Singleton.h"
#include "platform/engine/core/Ref.h"
#include "screens/UIFailPanel.h"
#include "screens/UISuccessPanel.h"

namespace inkroll {

// The run-end switch: the object that holds the level-complete and the level-failed panels
// as its children and opens the one that fits the outcome. It is inactive until a run ends;
// the failed panel's UnActive hides it again.
class UISettlePanel : public Singleton<UISettlePanel> {
 public:
  engine::Ref<UISuccessPanel> successPanel;
  engine::Ref<UIFailPanel> failPanel;
  bool isSuccess = false;  // the last outcome shown

  // Remembers the outcome, opens its panel, then shows the switch itself.
  void OpenSettlePanel(bool value);
};

}  // namespace inkroll
