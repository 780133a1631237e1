#pragma once

#include <string>
#include <vector>

#include "autoplay/JsonLine.h"
#include "economy/UIStorePanel.h"
#include "foundation/SkinInventory.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/harness/HeadlessRunner.h"
#include "platform/prefs/PreferenceStore.h"

namespace inkroll::autoplay {

// The bot's shopping: in an open store it buys the cheapest locked ball while the wallet
// affords it and puts it in use, by tapping the items and controls as a player does.
class StoreShopper {
 public:
  // The next element to tap in an open, started store: the cheapest locked ball the wallet
  // affords (to pick it), then the unlock control, then the use control; nullptr when
  // nothing more is affordable and the last purchase is in use.
  static engine::GameObject* NextTap(UIStorePanel& store);
  // True when the wallet affords a ball the save shows as locked, at the store's prices
  // (scenes::BallPrice); no store need be open.
  static bool CanAffordABall(const prefs::PreferenceStore* saved);

  // Taps through NextTap until it is done; returns how many balls it bought.
  static int BuyAffordable(engine::HeadlessRunner& runner, UIStorePanel& store);

  // The skins of each kind that the save shows as owned, in index order.
  static std::vector<int> Owned(const SkinInventory& inventory);
  // `{"ownedBalls":[0,3],"ownedLines":[0],"ballSkin":3,"lineSkin":0}`: the saved skins, whose
  // members end the bot's last line.
  static JsonLine OwnedJson(const prefs::PreferenceStore* store);

 private:
  static Item* CheapestLockedBall(const UIStorePanel& store);
};

}  // namespace inkroll::autoplay
