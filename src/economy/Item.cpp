/*
 * Shows a store item's status through its badge, marker and control, and hands a press to the
 * store panel, which decides what the pick does.
 */
#include "economy/Item.h"

#include <string>

#include "economy/UIStorePanel.h"
#include "platform/engine/core/Transform.h"

namespace inkroll {

void Item::ItemInit(ItemStatusType statusType) {
  if (engine::Text* text = priceText.Get()) text->SetText(isBall && price > 0 ? std::to_string(price) : "");
  ChangeStatus(statusType);
}

void Item::ChangeStatus(ItemStatusType newStatus) {
  status = newStatus;
  if (engine::Text* text = priceText.Get()) {
    // The badge is found as the text's parent, so moving the text in the scene hierarchy changes
    // which object is hidden.
    if (engine::Transform* badge = text->transform().parent())
      badge->gameObject().SetActive(newStatus == ItemStatusType::Lock);
  }
  if (engine::GameObject* marker = used.Get()) marker->SetActive(newStatus == ItemStatusType::Use);
  // A locked ball stays pressable because it must be picked before the store can sell it.
  if (engine::Button* control = button.Get())
    control->SetInteractable(isBall || newStatus != ItemStatusType::Lock);
}

void Item::SelectedItem() {
  if (UIStorePanel* panel = store.Get()) panel->Pick(*this);
}

int Item::Index() const {
  return transform().siblingIndex();
}

}  // namespace inkroll
