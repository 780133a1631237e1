#pragma once

#include <array>
#include <string_view>

#include "scenes/art/ArtCatalog.h"

namespace inkroll::art {

// The interface kit, all at 100 pixels per unit with centred pivots. Panels, buttons,
// bars and frames keep their corners within the border given here, so an image can be
// stretched as nine slices without distorting them.
//   "ui/panel", "ui/panel_inner", "ui/ribbon", "ui/shade"
//   "ui/button_green|orange|blue|red|purple|gray"   (gray is the disabled look)
//   "button/<icon>"  a round button with an icon of IconArt::kIcons
//   "ui/close"  the round red close button
//   "ui/toggle_on", "ui/toggle_off", "ui/checkbox"
//   "ui/slider_track", "ui/slider_fill", "ui/slider_knob"
//   "ui/progress_back", "ui/progress_fill", "ui/spinner"
//   "ui/tab_on", "ui/tab_off", "ui/item_frame", "ui/item_frame_selected",
//   "ui/item_frame_locked", "ui/price_tag"
//   "ui/daily_slot", "ui/daily_slot_today", "ui/daily_slot_got"
//   "ui/coin_badge", "ui/finger", "ui/logo_plate"
class UiArt {
 public:
  // The pictures with a side of their own, drawn turned round in a right-to-left layout
  // (engine::Sprite::mirrorsRightToLeft): the price badges with their coin at one end and
  // the arrows that point back. Every other picture keeps its look in every language:
  // symmetric ones, media and time (play, the ad's camera, restart, the spinner), states
  // (the switches' on and off), marks with a meaning of their own (checks, the languages'
  // badges, the logo) and what points into the world (the hand, the warning tips).
  static constexpr std::array<std::string_view, 4> kSidedPictures = {"ui/price_tag", "ui/coin_badge",
                                                                     "icon/back", "button/back"};
  static bool IsSided(std::string_view name);

  static constexpr int kPanelBorder = 48;   // pixels of corner on "ui/panel"
  static constexpr int kButtonBorder = 40;  // pixels of corner on the wide buttons and bars
  // "ui/ribbon", in its pixels (y down): the band runs across the rows kRibbonBandTop to
  // kRibbonBandBottom (fractions of the height), a star ornament sits on it at each end, its
  // centre kRibbonOrnamentX from the end and its points within kRibbonOrnamentRadius. A
  // title belongs on the band between the two ornaments.
  static constexpr int kRibbonWidth = 480;
  static constexpr int kRibbonHeight = 140;
  static constexpr float kRibbonBandTop = 0.22f;
  static constexpr float kRibbonBandBottom = 0.72f;
  static constexpr float kRibbonOrnamentX = 72.0f;
  static constexpr float kRibbonOrnamentRadius = 14.0f;
  // "ui/daily_slot" (and its today and claimed looks), in its pixels (y down): the card's
  // coloured face starts kDailySlotFaceInset from every edge (its dark rim outside), and the
  // white inner card, which holds the coin, covers the rows from kDailySlotInnerTop to
  // kDailySlotInnerBottom. The rows above the inner card are the slot's header.
  static constexpr int kDailySlotWidth = 160;
  static constexpr int kDailySlotHeight = 200;
  static constexpr float kDailySlotFaceInset = 10.0f;
  static constexpr float kDailySlotInnerTop = 66.0f;
  static constexpr float kDailySlotInnerBottom = 154.0f;
  static void Register(ArtCatalog& catalog);
};

}  // namespace inkroll::art
