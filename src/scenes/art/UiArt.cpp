/*
 * Fills the art catalogue with the interface pictures and tells which of them have a left and a
 * right side. Register hands the catalogue one entry per picture: a name, a pixel size, 100 pixels
 * per unit, a centred pivot and a drawing function which, except for the plain shade, calls
 * UiPieces. The wide and round buttons come from loops that compose their names from a prefix and
 * a colour or icon. IsSided works on these same full names, so renaming a sided picture means
 * changing kSidedPictures too.
 */
#include "scenes/art/UiArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "scenes/art/IconArt.h"
#include "scenes/art/UiPieces.h"

namespace inkroll::art {

bool UiArt::IsSided(std::string_view name) {
  // The whole name has to match, prefix included: "button/back" is found, "back" alone is not.
  return std::find(kSidedPictures.begin(), kSidedPictures.end(), name) != kSidedPictures.end();
}

void UiArt::Register(ArtCatalog& catalog) {
  auto add = [&catalog](std::string name, int w, int h, std::function<void(Canvas&)> draw) {
    catalog.Add({std::move(name), w, h, 100.0f, {0.5f, 0.5f}, std::move(draw)});
  };
  add("ui/panel", 256, 256, UiPieces::Panel);
  add("ui/panel_inner", 160, 160, UiPieces::PanelInner);
  add("ui/ribbon", kRibbonWidth, kRibbonHeight, UiPieces::Ribbon);
  // The full canvas size is passed as the half size, so on 16 pixels the rectangle spans -8 to 24.
  // Its softened edge falls outside the picture and the tint stays even up to the border.
  add("ui/shade", 16, 16,
      [](Canvas& c) { c.Fill(Shape::RoundRect(c.centre(), c.size(), 0), Hex(0x140a30, 0.6f)); });
  const std::pair<const char*, unsigned> buttons[] = {{"green", 0x4cd05a},  {"orange", 0xffa22e},
                                                      {"blue", 0x3a9cff},   {"red", 0xff4a5a},
                                                      {"purple", 0xa05cff}, {"gray", 0xa8a8c0}};
  for (const auto& [name, rgb] : buttons) {
    // The colour is copied into the function, which therefore doesn't depend on the loop variable
    // after this pass.
    add(std::string("ui/button_") + name, 320, 128,
        [rgb = rgb](Canvas& c) { UiPieces::WideButton(c, Hex(rgb)); });
  }
  for (std::string_view icon : IconArt::kIcons) {
    add("button/" + std::string(icon), 144, 144, [icon](Canvas& c) { UiPieces::RoundButton(c, icon); });
  }
  add("ui/close", 112, 112, [](Canvas& c) { UiPieces::RoundButtonIn(c, "close", Hex(0xff4a5a), 48); });
  add("ui/toggle_on", 176, 96, [](Canvas& c) { UiPieces::Toggle(c, true); });
  add("ui/toggle_off", 176, 96, [](Canvas& c) { UiPieces::Toggle(c, false); });
  add("ui/checkbox", 96, 96, UiPieces::Checkbox);
  // Track and fill share one size, so the fill can lie exactly over the track; the progress pair
  // below does the same.
  add("ui/slider_track", 320, 56, [](Canvas& c) { UiPieces::Bar(c, Hex(0x5a4a8a), false); });
  add("ui/slider_fill", 320, 56, [](Canvas& c) { UiPieces::Bar(c, Hex(0x4cd05a), true); });
  add("ui/slider_knob", 80, 80, UiPieces::Knob);
  add("ui/progress_back", 480, 56, [](Canvas& c) { UiPieces::Bar(c, Hex(0x3a2a6a), false); });
  add("ui/progress_fill", 480, 56, [](Canvas& c) { UiPieces::Bar(c, Hex(0xffc83a), true); });
  add("ui/spinner", 128, 128, UiPieces::Spinner);
  add("ui/tab_on", 256, 112, [](Canvas& c) { UiPieces::Tab(c, true); });
  add("ui/tab_off", 256, 112, [](Canvas& c) { UiPieces::Tab(c, false); });
  add("ui/item_frame", 200, 220, [](Canvas& c) { UiPieces::ItemFrame(c, UiPieces::Frame::Normal); });
  add("ui/item_frame_selected", 200, 220,
      [](Canvas& c) { UiPieces::ItemFrame(c, UiPieces::Frame::Selected); });
  add("ui/item_frame_locked", 200, 220, [](Canvas& c) { UiPieces::ItemFrame(c, UiPieces::Frame::Locked); });
  add("ui/price_tag", 176, 64, UiPieces::PriceTag);
  add("ui/daily_slot", kDailySlotWidth, kDailySlotHeight,
      [](Canvas& c) { UiPieces::DailySlot(c, UiPieces::Day::Waiting); });
  add("ui/daily_slot_today", kDailySlotWidth, kDailySlotHeight,
      [](Canvas& c) { UiPieces::DailySlot(c, UiPieces::Day::Today); });
  add("ui/daily_slot_got", kDailySlotWidth, kDailySlotHeight,
      [](Canvas& c) { UiPieces::DailySlot(c, UiPieces::Day::Claimed); });
  add("ui/coin_badge", 280, 88, UiPieces::CoinBadge);
  add("ui/finger", 128, 160, UiPieces::Finger);
  add("ui/logo_plate", 640, 240, UiPieces::LogoPlate);
}

}  // namespace inkroll::art
