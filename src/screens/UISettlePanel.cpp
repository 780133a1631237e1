#include "screens/UISettlePanel.h"

#include "platform/engine/core/GameObject.h"

namespace inkroll {

// As with the HUD's doors, a panel the scene does not hold is simply not opened.
void UISettlePanel::OpenSettlePanel(bool value) {
  isSuccess = value;
  if (value) {
    if (UISuccessPanel* panel = successPanel.Get()) panel->Active();
  } else {
    if (UIFailPanel* panel = failPanel.Get()) panel->Active();
  }
  gameObject().SetActive(true);
}

}  // namespace inkroll
