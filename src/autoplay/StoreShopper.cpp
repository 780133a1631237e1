#include "autoplay/StoreShopper.h"

#include <sstream>

#include "economy/CoinManager.h"
#include "platform/engine/ui/RectTransform.h"

namespace inkroll::autoplay {
namespace {

// Frames between taps, so that every press lands on a settled screen.
constexpr int kFramesBetweenTaps = 2;

void AppendList(std::ostringstream& out, const std::vector<int>& values) {
  out << '[';
  for (std::size_t i = 0; i < values.size(); ++i) out << (i > 0 ? "," : "") << values[i];
  out << ']';
}

}  // namespace

void StoreShopper::Tap(engine::HeadlessRunner& runner, engine::GameObject& element) {
  const auto corners = engine::RectTransform::Of(element).ScreenCorners();
  runner.Tap((corners[0] + corners[2]) * 0.5f);
  runner.Step(kFramesBetweenTaps);
}

Item* StoreShopper::CheapestLockedBall(UIStorePanel& store) {
  Item* cheapest = nullptr;
  for (const engine::Ref<Item>& ref : store.ballList) {
    Item* item = ref.Get();
    if (item == nullptr || item->Owned()) continue;
    if (cheapest == nullptr || item->price < cheapest->price) cheapest = item;
  }
  return cheapest;
}

int StoreShopper::BuyAffordable(engine::HeadlessRunner& runner, UIStorePanel& store) {
  if (!store.loaded()) return 0;
  // The balls' page, where the buying is done.
  if (engine::GameObject* tab = store.tabList.empty() ? nullptr : &store.tabList[0]->gameObject())
    Tap(runner, *tab);
  int bought = 0;
  while (Item* item = CheapestLockedBall(store)) {
    if (CoinManager::totalCoin < item->price) break;
    Tap(runner, item->gameObject());
    if (engine::GameObject* unlock = store.btnList.empty() ? nullptr : store.btnList[0].Get())
      Tap(runner, *unlock);
    if (!item->Owned()) break;  // the press did not buy (covered, refused): stop trying
    ++bought;
    if (engine::GameObject* use = store.btnList.size() > 1 ? store.btnList[1].Get() : nullptr)
      Tap(runner, *use);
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

std::string StoreShopper::OwnedJson(const prefs::PreferenceStore& store) {
  const SkinInventory balls = SkinInventory::LoadBalls(store);
  const SkinInventory lines = SkinInventory::LoadLines(store);
  std::ostringstream out;
  out << "\"ownedBalls\":";
  AppendList(out, Owned(balls));
  out << ",\"ownedLines\":";
  AppendList(out, Owned(lines));
  out << ",\"ballSkin\":" << balls.used << ",\"lineSkin\":" << lines.used;
  return out.str();
}

}  // namespace inkroll::autoplay
