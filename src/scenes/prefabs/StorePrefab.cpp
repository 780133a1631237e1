/*
 * Turns the store's layout into a working panel. BuildStore adds the UIStorePanel, connects its
 * pages, tabs and buttons, and returns the panel with its ad button. WirePage runs once for balls
 * and once for lines; it has WireItem set up each frame and fills the item list and picture list
 * together, so one index means the same skin in both lists and in the layout's paths. Click
 * handlers hold a Ref and look it up at the click, so they do nothing when it yields null.
 */
#include "scenes/prefabs/StorePrefab.h"

#include <string>

#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIImage.h"
#include "scenes/art/BallArt.h"
#include "scenes/art/LineArt.h"
#include "scenes/prefabs/PanelBuilder.h"
#include "screens/FailWait.h"

namespace inkroll::scenes {
namespace {

constexpr int kFirstPrice = 200;
constexpr int kPriceStep = 100;

// Gives one skin's frame (built from the layout's BallItem or LineItem) its behaviour and
// its skin's picture.
Item& WireItem(const BuiltPanel& store, art::ArtLibrary& art, const engine::Ref<UIStorePanel>& panel,
               int index, bool isBall) {
  // Frames are numbered from 0, as in "Win/BallPanel/Item3" for the fourth ball, and the layout
  // must have one for each skin the inventory counts.
  const std::string path =
      std::string(isBall ? "Win/BallPanel/Item" : "Win/LinePanel/Item") + std::to_string(index);
  auto& frame = store.Get<engine::Button>(path);
  auto& item = frame.gameObject().AddComponent<Item>();
  item.isBall = isBall;
  item.price = isBall ? BallPrice(index) : 0;
  item.store = panel;
  item.button = &frame;
  const engine::Ref<Item> self = &item;
  frame.onClick.AddListener([self] {
    if (Item* picked = self.Get()) picked->SelectedItem();
  });
  item.selected = &store.Get(path + "/Selected");
  item.used = &store.Get(path + "/Used");
  const std::string skin = isBall ? art::BallArt::SkinName(index) : art::LineArt::IconName(index);
  store.Get<engine::UIImage>(path + "/Skin").sprite = art.Get(skin);
  // Balls keep their text under Price and lines under Lock; both go into the same field, so the
  // layout's two item kinds must keep these paths.
  item.priceText = &store.Get<engine::Text>(path + (isBall ? "/Price/Text" : "/Lock/Text"));
  return item;
}

void WirePage(const BuiltPanel& built, art::ArtLibrary& art, UIStorePanel& store, bool isBall) {
  const engine::Ref<UIStorePanel> panel = &store;
  const int count = static_cast<int>(isBall ? SkinInventory::kBallCount : SkinInventory::kLineCount);
  for (int i = 0; i < count; ++i) {
    Item& item = WireItem(built, art, panel, i, isBall);
    (isBall ? store.ballList : store.lineList).emplace_back(&item);
    (isBall ? store.showBallList : store.showLineList)
        .push_back(art.Get(isBall ? art::BallArt::SkinName(i) : art::LineArt::IconName(i)));
  }
}

}  // namespace

int BallPrice(int index) {
  // Ball 1 costs 200, ball 2 costs 300 and ball 5 costs 200 + 100 * 4 = 600. Index 0 and below
  // cost nothing.
  return index <= 0 ? 0 : kFirstPrice + kPriceStep * (index - 1);
}

StoreObjects BuildStore(engine::Engine& engine, engine::RectTransform& canvas, art::ArtLibrary& art) {
  const BuiltPanel built = PanelBuilder::Build(engine, art, "StorePanel", canvas.transform());
  auto& store = built.root().AddComponent<UIStorePanel>();
  const engine::Ref<UIStorePanel> panel = &store;
  built.Get<engine::Button>("Win/Close").onClick.AddListener([panel] {
    if (UIStorePanel* p = panel.Get()) p->UnActive();
  });
  store.targetBall = &built.Get<engine::UIImage>("Win/TargetBallPlate/TargetBall");
  store.targetLine = &built.Get<engine::UIImage>("Win/TargetLinePlate/TargetLine");
  store.ballPanel = &built.Get("Win/BallPanel");
  store.linePanel = &built.Get("Win/LinePanel");
  WirePage(built, art, store, true);
  WirePage(built, art, store, false);

  // Balls go first, so tabList holds the ball tab at 0 and the line tab at 1. Each handler copies
  // its own isBall, which keeps the two tabs apart.
  for (const bool isBall : {true, false}) {
    auto& tab = built.Get<engine::Button>(isBall ? "Win/Tabs/BallTab" : "Win/Tabs/LineTab");
    tab.onClick.AddListener([panel, isBall] {
      if (UIStorePanel* p = panel.Get()) p->ChangeTab(isBall);
    });
    store.tabList.emplace_back(&built.Get<engine::UIImage>(isBall ? "Win/Tabs/BallTab" : "Win/Tabs/LineTab"));
  }
  // The order is the selected look, then the unselected one.
  store.tabSprite = {art.Get("ui/tab_on"), art.Get("ui/tab_off")};

  built.Get<engine::Button>("Win/Unlock").onClick.AddListener([panel] {
    if (UIStorePanel* p = panel.Get()) p->UnlockItem();
  });
  built.Get<engine::Button>("Win/Use").onClick.AddListener([panel] {
    if (UIStorePanel* p = panel.Get()) p->UsedItem();
  });
  // This button only shows a state, so it takes no presses, yet it sits in btnList with the two
  // that act.
  built.Get<engine::Button>("Win/InUse").SetInteractable(false);
  // The entries carry no label, so their order is their meaning: Unlock at 0, Use at 1, InUse at
  // 2.
  store.btnList = {&built.Get("Win/Unlock"), &built.Get("Win/Use"), &built.Get("Win/InUse")};

  // The rewarded ad's button says the coins it pays; its spinner shows while no ad is ready.
  // Appended rather than "+" + ...: GCC 12 at -O3 reports a false -Wrestrict on that form.
  auto& ad = built.Get<engine::Button>("Win/AdBtn");
  ad.onClick.AddListener([panel] {
    if (UIStorePanel* p = panel.Get()) p->ViewAd();
  });
  // Written from the value adRewardCoin has at build time.
  built.Get<engine::Text>("Win/AdBtn/Text")
      .SetText(std::string("+").append(std::to_string(store.adRewardCoin)));
  built.Get("Win/AdBtn/FailWait").AddComponent<FailWait>();
  return {store, ad};
}

}  // namespace inkroll::scenes
