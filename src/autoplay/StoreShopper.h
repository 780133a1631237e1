#pragma once

#include <string>
#include <vector>

#include "economy/UIStorePanel.h"
#include "foundation/SkinInventory.h"
#include "platform/engine/harness/HeadlessRunner.h"
#include "platform/prefs/PreferenceStore.h"

namespace inkroll::autoplay {

// The bot's shopping: in an open store it buys the cheapest locked ball while the wallet
// affords it and puts it in use, by tapping the items and controls as a player does.
class StoreShopper {
 public:
  // Buys and uses balls until the cheapest locked one costs more than the total (or none is
  // left); returns how many it bought. The store must be open and started.
  static int BuyAffordable(engine::HeadlessRunner& runner, UIStorePanel& store);

  // The skins of each kind that the save shows as owned, in index order.
  static std::vector<int> Owned(const SkinInventory& inventory);
  // `"ownedBalls":[0,3],"ownedLines":[0],"ballSkin":3,"lineSkin":0`: the saved skins as JSON
  // members, for the bot's last line.
  static std::string OwnedJson(const prefs::PreferenceStore& store);

 private:
  static Item* CheapestLockedBall(UIStorePanel& store);
  static void Tap(engine::HeadlessRunner& runner, engine::GameObject& element);
};

}  // namespace inkroll::autoplay
