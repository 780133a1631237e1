/*
 * Buys balls in an open store by deriving one tap at a time from the store's current state. The
 * tap loop asks for the next element, presses its centre, steps the game and asks again, so no
 * plan is carried from one tap to the next. A separate check compares the saved inventory with the
 * wallet without a store, and the saved skins can be written out as JSON.
 */
#include "autoplay/StoreShopper.h"

#include "economy/CoinManager.h"
#include "platform/engine/ui/RectTransform.h"
#include "scenes/prefabs/StorePrefab.h"

namespace inkroll::autoplay {
namespace {

// Frames between taps, so that every press lands on a settled screen.
constexpr int kFramesBetweenTaps = 2;
// A store visit never needs more taps than this (three per ball, and the tab).
constexpr int kMaxTaps = 3 * static_cast<int>(SkinInventory::kBallCount) + 1;

// The button list is indexed by the status value, so its order must match ItemStatusType; a status
// past its end gives null.
engine::GameObject* Control(UIStorePanel& store, ItemStatusType status) {
  const auto k = static_cast<std::size_t>(status);
  return k < store.btnList.size() ? store.btnList[k].Get() : nullptr;
}

}  // namespace

Item* StoreShopper::CheapestLockedBall(const UIStorePanel& store) {
  Item* cheapest = nullptr;
  for (const engine::Ref<Item>& ref : store.ballList) {
    Item* item = ref.Get();
    if (item == nullptr || item->Owned()) continue;
    // Strictly less, so the first of equal prices wins and repeated calls agree: prices 300, 100,
    // 100 give the second ball.
    if (cheapest == nullptr || item->price < cheapest->price) cheapest = item;
  }
  return cheapest;
}

engine::GameObject* StoreShopper::NextTap(UIStorePanel& store) {
  if (!store.loaded()) return nullptr;
  // Balls are tapped only while their panel shows; a missing first tab ends the shopping.
  if (store.ballPanel && !store.ballPanel->activeSelf()) {
    return store.tabList.empty() || !store.tabList[0] ? nullptr : &store.tabList[0]->gameObject();
  }
  Item* picked = store.selectedItem.Get();
  // The last purchase is put in use before anything else is bought.
  if (picked != nullptr && picked->isBall && picked->status == ItemStatusType::Free) {
    return Control(store, ItemStatusType::Free);
  }
  Item* cheapest = CheapestLockedBall(store);
  if (cheapest == nullptr || CoinManager::totalCoin < cheapest->price) return nullptr;
  // Unlocking waits until the cheapest ball is the selected one, so a dearer selection is not
  // bought instead.
  if (picked != cheapest) return &cheapest->gameObject();
  return Control(store, ItemStatusType::Lock);
}

bool StoreShopper::CanAffordABall(const prefs::PreferenceStore* saved) {
  for (const int index : SkinInventory::LoadBalls(saved).Locked()) {
    if (scenes::BallPrice(index) <= CoinManager::totalCoin) return true;
  }
  return false;
}

int StoreShopper::BuyAffordable(engine::HeadlessRunner& runner, UIStorePanel& store) {
  int bought = 0;
  for (int taps = 0; taps < kMaxTaps; ++taps) {
    engine::GameObject* next = NextTap(store);
    if (next == nullptr) break;
    // Read before the tap, which can change both the selection and the next element.
    const bool buying = next == Control(store, ItemStatusType::Lock);
    Item* picked = store.selectedItem.Get();
    const auto corners = engine::RectTransform::Of(*next).ScreenCorners();
    runner.Tap((corners[0] + corners[2]) * 0.5f);
    runner.Step(kFramesBetweenTaps);
    // A press that leaves the ball locked is not counted.
    if (buying && picked != nullptr && picked->Owned()) ++bought;
  }
  return bought;
}

std::vector<int> StoreShopper::Owned(const SkinInventory& inventory) {
  std::vector<int> owned;
  for (std::size_t i = 0; i < inventory.states.size(); ++i) {
    if (inventory.Owns(i)) owned.push_back(static_cast<int>(i));
  }
  return owned;
}

JsonLine StoreShopper::OwnedJson(const prefs::PreferenceStore* store) {
  const SkinInventory balls = SkinInventory::LoadBalls(store);
  const SkinInventory lines = SkinInventory::LoadLines(store);
  JsonLine json;
  json.Ints("ownedBalls", Owned(balls)).Ints("ownedLines", Owned(lines));
  return json.Int("ballSkin", balls.used).Int("lineSkin", lines.used);
}

}  // namespace inkroll::autoplay
