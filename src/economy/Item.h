#pragma once

#include "foundation/ItemStatusType.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace inkroll {

class UIStorePanel;

// One skin in the store: its frame, price badge and markers. Its index is its position
// among its siblings on its page, the same index the skin arrays and the previews use.
class Item : public engine::Component {
 public:
  engine::Ref<engine::GameObject> selected;  // the selection marker
  engine::Ref<engine::GameObject> used;      // the in-use marker
  int price = 0;                             // coins (balls)
  engine::Ref<engine::Text> priceText;       // inside the price badge, which is its parent
  ItemStatusType status = ItemStatusType::Lock;
  bool isBall = true;
  engine::Ref<UIStorePanel> store;     // the panel the item belongs to
  engine::Ref<engine::Button> button;  // the item's own control

  // The price text (plain digits for a priced ball, else empty), then the status's look.
  void ItemInit(ItemStatusType statusType);
  // The badge and the in-use marker for the status; a locked line cannot be pressed.
  void ChangeStatus(ItemStatusType newStatus);
  // The item's control: picks it in the store.
  void SelectedItem();

  int Index() const;
  bool Owned() const { return status != ItemStatusType::Lock; }
};

}  // namespace inkroll
