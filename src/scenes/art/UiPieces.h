#pragma once

#include <string_view>

#include "scenes/art/Canvas.h"

namespace inkroll::art {

// The drawings behind the interface kit of UiArt, each filling the canvas it is given.
class UiPieces {
 public:
  enum class Frame { Normal, Selected, Locked };
  enum class Day { Waiting, Today, Claimed };

  static void Panel(Canvas& c);
  static void PanelInner(Canvas& c);
  static void Ribbon(Canvas& c);
  static void WideButton(Canvas& c, Color color);
  static void RoundButton(Canvas& c, std::string_view icon);
  static void RoundButtonIn(Canvas& c, std::string_view icon, Color color, float radius);
  static void Toggle(Canvas& c, bool on);
  static void Checkbox(Canvas& c);
  static void Bar(Canvas& c, Color color, bool fill);
  static void Knob(Canvas& c);
  static void Spinner(Canvas& c);
  static void Tab(Canvas& c, bool on);
  static void ItemFrame(Canvas& c, Frame look);
  static void PriceTag(Canvas& c);
  static void DailySlot(Canvas& c, Day day);
  static void CoinBadge(Canvas& c);
  static void Finger(Canvas& c);
  static void LogoPlate(Canvas& c);

  // The colour a round icon button of this icon gets.
  static Color ButtonColorFor(std::string_view icon);
};

}  // namespace inkroll::art
