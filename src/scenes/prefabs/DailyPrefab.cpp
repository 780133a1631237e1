/*
 * Builds the daily reward window: a shade that carries the panel component, a window on it, seven
 * day slots in two rows, a close button and a tip. Each slot is a button with its own reward
 * component, which holds a reference back to the panel, and the panel lists the slots in day
 * order. Presses go from the button to the slot, or from the close button to the panel. The whole
 * tree is switched off after everything in it has been wired.
 */
#include "scenes/prefabs/DailyPrefab.h"

#include <string>

#include "platform/engine/core/Color.h"
#include "platform/engine/core/Ref.h"
#include "presentation/TextFontFitter.h"
#include "scenes/art/UiArt.h"
#include "scenes/prefabs/PanelKit.h"
#include "scenes/prefabs/UiKit.h"

namespace inkroll::scenes {
namespace {

using engine::Vec2;
using L = DailyLayout;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Color kTipColor = engine::Color::FromBytes(30, 24, 70, 220);

// Takes a day from 0 and centres each row on the window. Days 0 to 3 land at x -309, -103, 103 and
// 309; days 4 to 6 at -206, 0 and 206.
Vec2 SlotPosition(int day) {
  const bool first = day < 4;
  const int column = first ? day : day - 4;
  const float columns = first ? 4.0f : 3.0f;
  return {(static_cast<float>(column) - (columns - 1.0f) * 0.5f) * L::kSlotSpacing,
          first ? L::kFirstRowY : L::kSecondRowY};
}

// The slot's header: the rows of its face above the white inner card (the sprite's rows run
// down), kDayCaptionGap clear of the face's sides.
UiPlace HeaderPlace() {
  using art::UiArt;
  // Sprite pixels divided by the sprite's width give an anchor fraction, so the header keeps its
  // place on the face at whatever size the slot is drawn.
  const float side = (UiArt::kDailySlotFaceInset + L::kDayCaptionGap) / UiArt::kDailySlotWidth;
  const float height = static_cast<float>(UiArt::kDailySlotHeight);
  UiPlace place;
  place.anchorMin = {side, 1.0f - UiArt::kDailySlotInnerTop / height};
  place.anchorMax = {1.0f - side, 1.0f - UiArt::kDailySlotFaceInset / height};
  // With no extra size the anchors alone set the rectangle.
  place.size = {};
  return place;
}

// The children are created in drawing order: today's look, the coin, the claimed look, then the
// caption and amount. Moving the claimed look later would cover the texts. `day` counts from 0,
// while the names and translation keys run from Day1 to Day7.
DailyReward& BuildSlot(engine::Engine& e, art::ArtLibrary& art, engine::Transform& window,
                       const engine::Ref<UIDailyPanel>& panel, int day) {
  // No click handler is passed because the reward component does not exist yet; the listener is
  // added once it does.
  engine::Button& frame =
      UiKit::Button(e, window, "Day" + std::to_string(day + 1),
                    UiPlace::At(kCentre, SlotPosition(day), L::kSlotSize), art.Get("ui/daily_slot"), nullptr);
  // The frame must stretch to the full slot, since HeaderPlace takes its fractions from the whole
  // sprite. The two overlays do the same so that they line up with it.
  frame.gameObject().GetComponent<engine::UIImage>()->preserveAspect = false;
  auto& slot = frame.gameObject().AddComponent<DailyReward>();
  slot.rewardCoin = L::kRewardCoin[static_cast<std::size_t>(day)];
  slot.panel = panel;
  slot.button = &frame;
  // The listener keeps a checked reference, so a press does nothing if the slot is gone.
  const engine::Ref<DailyReward> self = &slot;
  frame.onClick.AddListener([self] {
    if (DailyReward* pressed = self.Get()) pressed->GetReward();
  });

  engine::UIImage& get =
      UiKit::Image(e, frame.transform(), "GetBg", UiPlace::Fill(), art.Get("ui/daily_slot_today"));
  get.preserveAspect = false;
  get.gameObject().SetActive(false);
  slot.getBg = &get.gameObject();

  UiKit::Image(e, frame.transform(), "Coin", UiPlace::At(kCentre, {0.0f, 4.0f}, {100.0f, 100.0f}),
               art.Get("coin/gold"));
  // The claimed look covers the coin; the day and the amount stay readable over it.
  engine::UIImage& got =
      UiKit::Image(e, frame.transform(), "GotBg", UiPlace::Fill(), art.Get("ui/daily_slot_got"));
  got.preserveAspect = false;
  UiKit::Image(e, got.transform(), "Check", UiPlace::At(kCentre, {0.0f, 4.0f}, {110.0f, 110.0f}),
               art.Get("button/check"));
  got.gameObject().SetActive(false);
  slot.gotBg = &got.gameObject();

  TextLook title;
  title.fontSize = L::kDayFontSize;
  const std::string key = "Day" + std::to_string(day + 1);
  engine::Text& caption = UiKit::Label(e, frame.transform(), "Title", HeaderPlace(),
                                       "Day " + std::to_string(day + 1), title, key);
  auto& fit = caption.gameObject().AddComponent<TextFontFitter>();
  fit.maxFontSize = L::kDayFontSize;
  fit.minFontSize = L::kDayMinFontSize;
  fit.fitHeight = false;  // the header holds the font's size; the width is what translations change
  TextLook amount;
  amount.fontSize = 44.0f;
  // The label starts empty; the slot receives it to show its amount.
  slot.rewardCoinText = &UiKit::Label(e, frame.transform(), "Reward",
                                      UiPlace::At({0.5f, 0.0f}, {0.0f, 40.0f}, {180.0f, 60.0f}), "", amount);
  return slot;
}

}  // namespace

UIDailyPanel& BuildDaily(engine::Engine& engine, engine::RectTransform& canvas, art::ArtLibrary& art) {
  engine::UIImage& shade = PanelKit::Shade(engine, canvas.transform(), "DailyPanel");
  auto& daily = shade.gameObject().AddComponent<UIDailyPanel>();
  // Shared by the close button and every slot, so it must be made before them.
  const engine::Ref<UIDailyPanel> panel = &daily;
  engine::UIImage& window =
      PanelKit::Window(engine, art, shade.transform(), "Win", L::kWindowSize, "Daily Reward", "DailyReward");
  daily.win = &window.gameObject();
  UiKit::Button(engine, window.transform(), "Close",
                UiPlace::At(kCentre, L::kClose, {L::kCloseSize, L::kCloseSize}), art.Get("button/close"),
                [panel] {
                  if (UIDailyPanel* p = panel.Get()) p->UnActive();
                });
  // Slot i must sit at index i of rewardsList, with the same index choosing its coins and its
  // place.
  for (int day = 0; day < UIDailyPanel::kSlotCount; ++day) {
    daily.rewardsList.emplace_back(&BuildSlot(engine, art, window.transform(), panel, day));
  }

  // The tip rises from the window's lower part.
  engine::RectTransform& tipHolder = UiKit::Group(engine, window.transform(), "TipHolder",
                                                  UiPlace::At(kCentre, {0.0f, L::kTipY}, L::kTipSize));
  // The tip sits at offset zero inside its holder, so its movement starts from the holder's place.
  // Its top edge there is at -330 + 50 = -280, 25 units below the second row's bottom edge at
  // -255.
  engine::UIImage& tip = UiKit::Image(engine, tipHolder.transform(), "Tips",
                                      UiPlace::At(kCentre, {}, L::kTipSize), nullptr, kTipColor);
  TextLook look;
  look.fontSize = 46.0f;
  UiKit::Label(engine, tip.transform(), "Text", UiPlace::Fill(12.0f), "Come back tomorrow", look,
               "ComeBackTomorrow");
  tip.gameObject().SetActive(false);
  daily.tips = &tip.transform();
  shade.gameObject().SetActive(false);
  return daily;
}

}  // namespace inkroll::scenes
