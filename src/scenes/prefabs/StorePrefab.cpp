/*
 * Builds the store window under a canvas and wires it to one UIStorePanel component on the shade.
 * BuildStore creates the shade and panel first, then fills the panel's fields with previews,
 * pages, tabs and action buttons, using the helpers above it. Click handlers hold a Ref to the
 * panel or item and look it up at the click, so a press calls nothing once the lookup gives null.
 * Balls come before lines in the tab list, and an item's index is its skin's number. The shade is
 * switched off last, so the store is handed back closed.
 */
#include "scenes/prefabs/StorePrefab.h"

#include <string>

#include "platform/engine/core/Color.h"
#include "platform/engine/core/Ref.h"
#include "scenes/art/BallArt.h"
#include "scenes/art/LineArt.h"
#include "scenes/prefabs/PanelKit.h"
#include "scenes/prefabs/UiKit.h"

namespace inkroll::scenes {
namespace {

using engine::Vec2;
using L = StoreLayout;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr int kFirstPrice = 200;
constexpr int kPriceStep = 100;

// One skin's frame: its picture, the selection and in-use markers and the price badge (a
// lock for lines, which are won and never priced).
Item& BuildItem(engine::Engine& e, art::ArtLibrary& art, engine::Transform& page,
                const engine::Ref<UIStorePanel>& store, int index, bool isBall) {
  const int row = index / L::kColumns;
  const int column = index % L::kColumns;
  // Items fill each row from left to right, with the middle column on the grid's centre. Index 5
  // gives row 1 and column 0, so x is (0 - 2) * 170 = -340 and y is 140 - 170 = -30.
  const Vec2 at{L::kGridTop.x + (static_cast<float>(column) - (L::kColumns - 1) * 0.5f) * L::kCell,
                L::kGridTop.y - static_cast<float>(row) * L::kCell};
  // Built without a handler because the handler needs the Item, which is added to this button's
  // own object just below.
  engine::Button& frame = UiKit::Button(e, page, "Item" + std::to_string(index),
                                        UiPlace::At(kCentre, at, {L::kItemSize, L::kItemSize}),
                                        art.Get("ui/item_frame"), nullptr);
  auto& item = frame.gameObject().AddComponent<Item>();
  item.isBall = isBall;
  item.price = isBall ? BallPrice(index) : 0;
  item.store = store;
  item.button = &frame;
  const engine::Ref<Item> self = &item;
  frame.onClick.AddListener([self] {
    if (Item* picked = self.Get()) picked->SelectedItem();
  });
  engine::UIImage& marker =
      UiKit::Image(e, frame.transform(), "Selected", UiPlace::Fill(), art.Get("ui/item_frame_selected"));
  // Overrides the aspect keeping that UiKit::Image sets, so the marker stretches over the whole
  // frame whatever the shape of its art.
  marker.preserveAspect = false;
  marker.gameObject().SetActive(false);
  item.selected = &marker.gameObject();
  // The picture over the selection marker, which lights the frame behind it.
  const float inner = L::kItemSize * 0.72f;
  UiKit::Image(e, frame.transform(), "Skin", UiPlace::At(kCentre, {0.0f, 8.0f}, {inner, inner}),
               art.Get(isBall ? art::BallArt::SkinName(index) : art::LineArt::IconName(index)));
  // The mark's centre is 24 in from the frame's top right corner and its half size is 32, so it
  // sticks out 8 units past both edges.
  engine::UIImage& used =
      UiKit::Image(e, frame.transform(), "Used", UiPlace::At({1.0f, 1.0f}, {-24.0f, -24.0f}, {64, 64}),
                   art.Get("button/check"));
  used.gameObject().SetActive(false);
  item.used = &used.gameObject();

  TextLook look;
  look.fontSize = 34.0f;
  look.outlineWidth = 3.0f;
  if (isBall) {
    // The badge's centre is 14 above the frame's bottom edge and its half height is 25, so it
    // hangs 11 units below the frame. Rows leave 170 - 156 = 14 units between frames, so a badge
    // more than 3 units lower would run into the next row.
    engine::UIImage& badge =
        UiKit::Image(e, frame.transform(), "Price", UiPlace::At({0.5f, 0.0f}, {0.0f, 14.0f}, {140.0f, 50.0f}),
                     art.Get("ui/price_tag"));
    badge.preserveAspect = false;
    item.priceText = &UiKit::Label(e, badge.transform(), "Text", UiPlace::Fill(4.0f), "", look);
  } else {
    engine::UIImage& badge = UiKit::Image(e, frame.transform(), "Lock",
                                          UiPlace::At(kCentre, {}, {84.0f, 84.0f}), art.Get("icon/lock"));
    // priceText is set for a line too, so code that writes through it finds a label on either kind
    // of item.
    item.priceText = &UiKit::Label(e, badge.transform(), "Text", UiPlace::Fill(), "", look);
  }
  return item;
}

// Appends to the panel's item list and picture list in the same loop, so entry i of both belongs
// to skin i. Changing the order of one alone would pair items with the wrong pictures, and a
// second call for the same kind would add every skin twice.
engine::GameObject& BuildPage(engine::Engine& e, art::ArtLibrary& art, engine::Transform& window,
                              UIStorePanel& store, bool isBall) {
  engine::RectTransform& page = UiKit::Group(e, window, isBall ? "BallPanel" : "LinePanel", UiPlace::Fill());
  const engine::Ref<UIStorePanel> panel = &store;
  const int count = static_cast<int>(isBall ? SkinInventory::kBallCount : SkinInventory::kLineCount);
  for (int i = 0; i < count; ++i) {
    Item& item = BuildItem(e, art, page.transform(), panel, i, isBall);
    (isBall ? store.ballList : store.lineList).emplace_back(&item);
    (isBall ? store.showBallList : store.showLineList)
        .push_back(art.Get(isBall ? art::BallArt::SkinName(i) : art::LineArt::IconName(i)));
  }
  return page.gameObject();
}

// The ball tab is anchored to the strip's left end and the line tab to its right end with the
// offset negated, so the two mirror each other at any strip width. The face image is returned
// instead of the button because the panel's tabList is filled with images, next to the on and off
// sprites.
engine::UIImage& BuildTab(engine::Engine& e, art::ArtLibrary& art, engine::Transform& strip,
                          UIStorePanel& store, bool isBall) {
  const engine::Ref<UIStorePanel> panel = &store;
  const Vec2 anchor{isBall ? 0.0f : 1.0f, 0.5f};
  const Vec2 at{isBall ? UIStorePanel::kTabOffset : -UIStorePanel::kTabOffset, 0.0f};
  engine::Button& tab =
      UiKit::Button(e, strip, isBall ? "BallTab" : "LineTab", UiPlace::At(anchor, at, L::kTabSize),
                    art.Get(isBall ? "ui/tab_on" : "ui/tab_off"), [panel, isBall] {
                      if (UIStorePanel* p = panel.Get()) p->ChangeTab(isBall);
                    });
  auto* face = tab.gameObject().GetComponent<engine::UIImage>();
  face->preserveAspect = false;
  TextLook look;
  look.fontSize = 54.0f;
  // The same word is passed twice: first as the text shown at the start, then as the translation
  // key.
  UiKit::Label(e, tab.transform(), "Text", UiPlace::Fill(12.0f), isBall ? "Balls" : "Lines", look,
               isBall ? "Balls" : "Lines");
  return *face;
}

// The plate is 200 + 40 = 240 units square and the picture is inset by 20 on every side, which
// leaves it exactly kPreviewSize. The picture starts with no sprite.
engine::UIImage& Preview(engine::Engine& e, art::ArtLibrary& art, engine::Transform& window, const char* name,
                         Vec2 at) {
  engine::UIImage& plate =
      UiKit::Image(e, window, std::string(name) + "Plate",
                   UiPlace::At(kCentre, at, {L::kPreviewSize + 40.0f, L::kPreviewSize + 40.0f}),
                   art.Get("ui/panel_inner"));
  plate.preserveAspect = false;
  return UiKit::Image(e, plate.transform(), name, UiPlace::Fill(20.0f), nullptr);
}

}  // namespace

// Index 0 and anything below it cost nothing. Ball 1 costs 200, ball 2 costs 300 and ball 5 costs
// 200 + 100 * 4 = 600.
int BallPrice(int index) {
  return index <= 0 ? 0 : kFirstPrice + kPriceStep * (index - 1);
}

StoreObjects BuildStore(engine::Engine& engine, engine::RectTransform& canvas, art::ArtLibrary& art) {
  engine::UIImage& shade = PanelKit::Shade(engine, canvas.transform(), "StorePanel");
  auto& store = shade.gameObject().AddComponent<UIStorePanel>();
  const engine::Ref<UIStorePanel> panel = &store;
  engine::UIImage& window =
      PanelKit::Window(engine, art, shade.transform(), "Win", L::kWindowSize, "Store", "Store");
  window.rectTransform().SetAnchoredPosition({0.0f, L::kWindowY});
  UiKit::Button(engine, window.transform(), "Close",
                UiPlace::At(kCentre, L::kClose, {L::kCloseSize, L::kCloseSize}), art.Get("button/close"),
                [panel] {
                  if (UIStorePanel* p = panel.Get()) p->UnActive();
                });

  store.targetBall = &Preview(engine, art, window.transform(), "TargetBall", L::kBallPreview);
  store.targetLine = &Preview(engine, art, window.transform(), "TargetLine", L::kLinePreview);
  store.ballPanel = &BuildPage(engine, art, window.transform(), store, true);
  engine::GameObject& lines = BuildPage(engine, art, window.transform(), store, false);
  // The ball page stays active, which matches the sprites BuildTab starts with: ball tab on, line
  // tab off.
  lines.SetActive(false);
  store.linePanel = &lines;

  // Anchors at both side edges with a width of 0 make the strip as wide as the shade. It is a
  // child of the shade, not of the window, so kWindowY does not shift the tabs.
  engine::RectTransform& strip =
      UiKit::Group(engine, shade.transform(), "Tabs",
                   {{0.0f, 0.5f}, {1.0f, 0.5f}, {0.5f, 0.5f}, {0.0f, L::kTabY}, {0.0f, L::kTabSize.y}});
  store.tabList.emplace_back(&BuildTab(engine, art, strip.transform(), store, true));
  store.tabList.emplace_back(&BuildTab(engine, art, strip.transform(), store, false));
  // The on picture is entry 0 and the off picture entry 1, an order that code indexing this list
  // has to keep to.
  store.tabSprite = {art.Get("ui/tab_on"), art.Get("ui/tab_off")};

  engine::Button& unlock = PanelKit::WideButton(engine, art, window.transform(), "Unlock", "ui/button_orange",
                                                L::kActionButton, L::kButtonSize, "Buy", "Buy", [panel] {
                                                  if (UIStorePanel* p = panel.Get()) p->UnlockItem();
                                                });
  engine::Button& use = PanelKit::WideButton(engine, art, window.transform(), "Use", "ui/button_green",
                                             L::kActionButton, L::kButtonSize, "Use", "Use", [panel] {
                                               if (UIStorePanel* p = panel.Get()) p->UsedItem();
                                             });
  // Shows a state instead of offering an action, so it has no handler and cannot be pressed.
  engine::Button& inUse = PanelKit::WideButton(engine, art, window.transform(), "InUse", "ui/button_gray",
                                               L::kActionButton, L::kButtonSize, "In Use", "InUse", nullptr);
  inUse.SetInteractable(false);
  // All three buttons sit at kActionButton, so no more than one should be active at a time; Buy is
  // the one left on here. The order is buy, use, in use.
  store.btnList = {&unlock.gameObject(), &use.gameObject(), &inUse.gameObject()};
  use.gameObject().SetActive(false);
  inUse.gameObject().SetActive(false);

  // The rewarded ad's button, with the ad mark and the spinner shown while no ad is ready.
  // Appended rather than "+" + ...: GCC 12 at -O3 reports a false -Wrestrict on that form.
  const std::string reward = std::string("+").append(std::to_string(store.adRewardCoin));
  // The text is made once from adRewardCoin, so a reward of 50 reads +50, and a later change to
  // that field does not reach this label by itself.
  engine::Button& ad = PanelKit::WideButton(engine, art, window.transform(), "AdBtn", "ui/button_blue",
                                            L::kAdButton, L::kButtonSize, reward.c_str(), "", [panel] {
                                              if (UIStorePanel* p = panel.Get()) p->ViewAd();
                                            });
  PanelKit::AdMarks(engine, art, ad, L::kAdMarkSize, L::kAdMarkInset);
  shade.gameObject().SetActive(false);
  return {store, ad};
}

}  // namespace inkroll::scenes
