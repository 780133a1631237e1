/*
 * Paints the interface pieces in layers, back to front: glow or shadow, dark rim, body, highlight,
 * then icon or coin. Coordinates are canvas pixels with y pointing down, and sizes are mostly
 * taken from the canvas minus a margin that leaves room for rim and shadow. Slab supplies the
 * raised look shared by wide buttons, the checkbox, tabs and daily slots, while Toon, IconArt and
 * PickupArt supply shaded bodies, icons and coins. The layer order carries the look, since each
 * fill covers what was drawn before it.
 */
#include "scenes/art/UiPieces.h"

#include <cmath>
#include <numbers>

#include "scenes/art/IconArt.h"
#include "scenes/art/PickupArt.h"
#include "scenes/art/Toon.h"
#include "scenes/art/UiArt.h"

namespace inkroll::art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const Color kInk = Hex(0x2a1840);

// A raised candy-like slab: dark rim, a darker base lip below, a bright face and a shine.
void Slab(Canvas& c, Vec2 m, Vec2 half, float radius, Color color, float lip) {
  // The face keeps the top edge of the whole slab and ends `lip` pixels above its bottom. On a 320
  // by 128 wide button half.y is 52 and lip 12, so the slab covers rows 12 to 116 and the face
  // rows 12 to 104, which leaves 12 rows of the darker base in view.
  const Shape face = Shape::RoundRect({m.x, m.y - lip / 2}, {half.x, half.y - lip / 2}, radius);
  const Shape whole = Shape::RoundRect(m, half, radius);
  c.Shadow(whole, {0, 4}, 4, Hex(0x2a1840, 0.3f));
  c.Fill(whole.Grown(4), kInk);
  c.Fill(whole, Darker(color, 0.35f));
  // The gradient runs over the whole slab rather than the face, so the face ends slightly lighter
  // than the plain colour.
  c.Fill(face, Paint::Linear({0, m.y - half.y}, {0, m.y + half.y}, Lighter(color, 0.25f), color));
  // Clipping to the face shrunk by 4 keeps the shine off the lip and the rounded edge, whatever
  // the radius.
  const Shape shine =
      Shape::RoundRect({m.x, m.y - half.y * 0.52f}, {half.x - radius * 0.5f, half.y * 0.2f}, half.y * 0.2f)
          .Clipped(face.Grown(-4));
  c.Fill(shine, Color{1, 1, 1, 0.35f});
}

}  // namespace

// Groups icons by colour through exact name matches. A name found in none of the groups, a
// misspelt one included, gets the blue at the end.
Color UiPieces::ButtonColorFor(std::string_view icon) {
  if (icon == "play" || icon == "check" || icon == "restart") return Hex(0x4cd05a);
  if (icon == "store" || icon == "gift" || icon == "trophy" || icon == "magnet") return Hex(0xffa22e);
  if (icon == "ad") return Hex(0xa05cff);
  if (icon == "close" || icon == "sound_off" || icon == "vibration_off") return Hex(0xff4a5a);
  if (icon == "lock") return Hex(0xa8a8c0);
  return Hex(0x3a9cff);
}

void UiPieces::Panel(Canvas& c) {
  // The 10 pixel margin holds the 3 pixel rim and the 6 pixel shadow drop; a larger rim or shadow
  // needs a larger margin.
  const Vec2 m = c.centre(), half = c.size() * 0.5f - Vec2{10, 10};
  const Shape outer = Shape::RoundRect(m, half, 40);
  c.Shadow(outer, {0, 6}, 6, Hex(0x2a1840, 0.35f));
  c.Fill(outer.Grown(3), kInk);
  c.Fill(outer, Paint::Linear({0, 0}, {0, c.size().y}, Hex(0x8a6aff), Hex(0x5a3ad8)));
  // Moved down by 4 and 2 pixels shorter per side than it is narrower, the inner sheet leaves a
  // border of 22 pixels at the top, 16 at the sides and 14 at the bottom.
  const Shape inner = Shape::RoundRect({m.x, m.y + 4}, half - Vec2{16, 18}, 28);
  c.Fill(inner.Grown(2), Hex(0x3a2a9a, 0.5f));
  c.Fill(inner, Paint::Linear({0, 0}, {0, c.size().y}, Hex(0xfffaf0), Hex(0xf0e8ff)));
}

void UiPieces::PanelInner(Canvas& c) {
  const Shape box = Shape::RoundRect(c.centre(), c.size() * 0.5f - Vec2{6, 6}, 24);
  c.Fill(box, Hex(0xe4dcff));
  // Shifted down by 3, the lighter sheet leaves 7 pixels of the darker box at the top and 1 at the
  // bottom, which makes the panel look sunken.
  c.Fill(Shape::RoundRect({c.centre().x, c.centre().y + 3}, c.size() * 0.5f - Vec2{10, 10}, 20),
         Hex(0xf6f2ff));
}

void UiPieces::Ribbon(Canvas& c) {
  const float w = c.size().x, h = c.size().y;
  // The tails come first so that the band overlaps their upper part. They start at 0.36 of the
  // height, inside the band, and reach down to 0.86, below it.
  for (float side : {-1.0f, 1.0f}) {
    const float x = w / 2 + side * (w / 2 - 50);
    const Shape tail = Shape::Polygon({{x - 42, h * 0.36f},
                                       {x + 42, h * 0.36f},
                                       {x + side * 42, h * 0.86f},
                                       {x + side * 12, h * 0.7f},
                                       {x - side * 22 + side * 30, h * 0.86f}});
    Toon::Body(c, tail, Hex(0xd02a4a), {.outline = 4, .shadow = 0, .gloss = 0, .shade = 0.2f});
  }
  // The shared constants keep the drawing in step with code that places a title. At a height of
  // 140 the band runs from row 30.8 to 100.8, before it is grown by 6, and the stars sit midway at
  // 65.8.
  const float top = h * UiArt::kRibbonBandTop, bottom = h * UiArt::kRibbonBandBottom;
  const Shape band = Shape::Polygon({{40, top}, {w - 40, top}, {w - 58, bottom}, {58, bottom}}).Grown(6);
  Toon::Body(c, band, Hex(0xff4a6a), {.outline = 4, .shadow = 4, .gloss = 0.4f, .shade = 0.25f});
  for (float side : {-1.0f, 1.0f}) {
    // On a width of 480 this gives centres at x = 72 and x = 408, equally far from both ends.
    const Vec2 at{w / 2 + side * (w / 2 - UiArt::kRibbonOrnamentX), (top + bottom) * 0.5f};
    c.Fill(Shape::Star(at, 5, UiArt::kRibbonOrnamentRadius, 6), Hex(0xffe46a));
  }
}

void UiPieces::WideButton(Canvas& c, Color color) {
  Slab(c, c.centre(), c.size() * 0.5f - Vec2{10, 12}, 44, color, 12);
}

// `r` is the radius of the coloured disc; the rim adds 4 pixels and the shadow drops 4, so the
// canvas needs room beyond r.
void UiPieces::RoundButtonIn(Canvas& c, std::string_view icon, Color color, float r) {
  const Vec2 m = c.centre();
  c.Shadow(Shape::Circle(m, r), {0, 4}, 4, Hex(0x2a1840, 0.3f));
  c.Fill(Shape::Circle(m, r + 4), kInk);
  c.Fill(Shape::Circle(m, r), Darker(color, 0.35f));
  // Raised by 4 and smaller by 3, the face leaves 7 pixels of the darker disc at the bottom. The
  // icon is centred on this face, not on the disc, and has to move with it.
  const Shape face = Shape::Circle({m.x, m.y - 4}, r - 3);
  c.Fill(face, Paint::Linear({0, m.y - r}, {0, m.y + r}, Lighter(color, 0.3f), color));
  c.Fill(Shape::Ellipse({m.x, m.y - r * 0.55f}, r * 0.6f, r * 0.22f), Color{1, 1, 1, 0.3f});
  IconArt::Draw(c, icon, {m.x, m.y - 4}, r * 1.15f);
}

void UiPieces::RoundButton(Canvas& c, std::string_view icon) {
  // A 144 pixel canvas gives a radius of 72 - 12 = 60, with the 12 pixels left for rim and shadow.
  RoundButtonIn(c, icon, ButtonColorFor(icon), c.size().x * 0.5f - 12);
}

void UiPieces::Toggle(Canvas& c, bool on) {
  const Vec2 m = c.centre();
  const Shape track = Shape::RoundRect(m, {c.size().x / 2 - 10, c.size().y / 2 - 14}, 40);
  c.Fill(track.Grown(4), kInk);
  c.Fill(track, on ? Paint::Linear({0, m.y - 30}, {0, m.y + 30}, Hex(0x3aa848), Hex(0x6ae07a))
                   : Paint::Linear({0, m.y - 30}, {0, m.y + 30}, Hex(0x8a8aa8), Hex(0xb8b8d0)));
  // The two knob positions mirror each other: on a 176 pixel canvas x is 130 when on and 46 when
  // off. The check mark at x = 52 uses the space the knob frees on the left.
  const Vec2 knob{on ? c.size().x - 46 : 46.0f, m.y};
  c.Shadow(Shape::Circle(knob, 30), {0, 3}, 3, Hex(0x2a1840, 0.35f));
  Toon::Body(c, Shape::Circle(knob, 30), Hex(0xffffff),
             {.outline = 4, .shadow = 0, .gloss = 0, .shade = 0.12f});
  if (on) IconArt::Draw(c, "check", {52, m.y}, 36);
}

void UiPieces::Checkbox(Canvas& c) {
  Slab(c, c.centre(), c.size() * 0.5f - Vec2{10, 10}, 16, Hex(0x4cd05a), 8);
  // Slab's face lies half a lip above the centre, here 8 / 2 = 4, so the tick moves up by the same
  // amount.
  IconArt::Draw(c, "check", {c.centre().x, c.centre().y - 4}, 54);
}

// Draws either the track or the fill of a bar. Both start from the same pill, whose corner radius
// equals its half height. The track has a rim and is darker at the top, like a groove; the fill
// has no rim, is lighter at the top and is 5 pixels smaller on each side, so the track stays
// visible around it.
void UiPieces::Bar(Canvas& c, Color color, bool fill) {
  const Vec2 m = c.centre();
  const Shape bar = Shape::RoundRect(m, c.size() * 0.5f - Vec2{6, 6}, c.size().y / 2 - 6);
  if (!fill) {
    c.Fill(bar.Grown(3), kInk);
    c.Fill(bar, Paint::Linear({0, 0}, {0, c.size().y}, Darker(color, 0.3f), color));
    return;
  }
  const Shape inner = bar.Grown(-5);
  c.Fill(inner, Paint::Linear({0, 0}, {0, c.size().y}, Lighter(color, 0.3f), Darker(color, 0.12f)));
  // The slanted stripes run past both ends and the full height, so they rely on this clip. It has
  // to be cleared before returning, or later drawing on the canvas would be cut to the bar as
  // well.
  c.SetClip(inner);
  // Starting at -40 puts the first stripe wholly off the left edge, as it leans 34 pixels to the
  // right, so the pattern has no gap at the start.
  for (float x = -40; x < c.size().x + 40; x += 36) {
    c.Fill(Shape::Polygon({{x, c.size().y}, {x + 14, c.size().y}, {x + 34, 0}, {x + 20, 0}}),
           Color{1, 1, 1, 0.18f});
  }
  c.Fill(Shape::RoundRect({m.x, c.size().y * 0.32f}, {c.size().x / 2 - 20, 4}, 4), Color{1, 1, 1, 0.45f});
  c.ClearClip();
}

void UiPieces::Knob(Canvas& c) {
  const Vec2 m = c.centre();
  Toon::Body(c, Shape::Circle(m, 30), Hex(0xffffff),
             {.outline = 4, .shadow = 4, .gloss = 0.3f, .shade = 0.15f});
  c.Fill(Shape::Circle(m, 12), Hex(0x4cd05a));
}

void UiPieces::Spinner(Canvas& c) {
  const Vec2 m = c.centre();
  for (int i = 0; i < 10; ++i) {
    // Dot 0 sits at the top and the rest follow clockwise, since y points down, at steps of 36
    // degrees. Radius, rim opacity and blue all grow with i, the radius from 6 to 13.2, so the
    // ring reads as a turning tail.
    const float a = i * 2 * kPi / 10 - kPi / 2;
    const Vec2 at = m + Vec2{std::cos(a), std::sin(a)} * 44;
    const float r = 6 + i * 0.8f;
    c.Fill(Shape::Circle(at, r + 3), Hex(0x2a1840, 0.25f + i * 0.07f));
    // Dividing by 9, not 10, lets the last dot reach the full end colour.
    c.Fill(Shape::Circle(at, r), Mix(Hex(0xbfe8ff), Hex(0x3a9cff), i / 9.0f));
  }
}

void UiPieces::Tab(Canvas& c, bool on) {
  // The tab sits 8 pixels below the centre. On a 112 pixel canvas it covers rows 20 to 108, and
  // its 4 pixel shadow drop uses up the rest.
  const Vec2 m{c.centre().x, c.centre().y + 8};
  const Vec2 half{c.size().x / 2 - 10, c.size().y / 2 - 12};
  Slab(c, m, half, 28, on ? Hex(0xffa22e) : Hex(0x7a6ab8), on ? 10 : 6);
  // The veil covers face and lip alike, so an unselected tab is dimmed as a whole on top of its
  // duller colour and thinner lip.
  if (!on) c.Fill(Shape::RoundRect(m, half, 28), Hex(0x2a1840, 0.15f));
}

void UiPieces::ItemFrame(Canvas& c, Frame look) {
  const Vec2 m = c.centre(), half = c.size() * 0.5f - Vec2{12, 12};
  const Shape frame = Shape::RoundRect(m, half, 26);
  // The glow goes down before the rim and the frame, which cover its middle and leave only a halo
  // around the outside.
  if (look == Frame::Selected) c.Glow(frame, 10, Hex(0xffe04a, 0.9f));
  c.Shadow(frame, {0, 5}, 4, Hex(0x2a1840, 0.3f));
  c.Fill(frame.Grown(4), kInk);
  const Color rim =
      look == Frame::Selected ? Hex(0xffc83a) : (look == Frame::Locked ? Hex(0x8a84a8) : Hex(0x7a9cff));
  c.Fill(frame, Paint::Linear({0, 0}, {0, c.size().y}, Lighter(rim, 0.3f), rim));
  // The well leaves 12 pixels of frame at the top and sides and 20 at the bottom.
  const Shape well = Shape::RoundRect({m.x, m.y - 4}, half - Vec2{12, 16}, 18);
  c.Fill(well,
         Paint::Radial({m.x, m.y - 20}, half.y * 1.2f, look == Frame::Locked ? Hex(0xd8d4e8) : Hex(0xffffff),
                       look == Frame::Locked ? Hex(0xa8a4c0) : Hex(0xe4ecff)));
  // The badges come last so that they lie over the frame's upper right corner. Normal has neither.
  if (look == Frame::Selected) IconArt::Draw(c, "check", {c.size().x - 34, 34}, 42);
  if (look == Frame::Locked) IconArt::Draw(c, "lock", {c.size().x - 36, 36}, 44);
}

void UiPieces::PriceTag(Canvas& c) {
  const Vec2 m = c.centre();
  const Shape tag = Shape::RoundRect(m, c.size() * 0.5f - Vec2{6, 8}, 22);
  c.Fill(tag.Grown(3), kInk);
  c.Fill(tag, Paint::Linear({0, 0}, {0, c.size().y}, Hex(0x5a4aa0), Hex(0x3a2a78)));
  // The coin covers x = 16 to 52 and the rest of the tag stays plain.
  PickupArt::Coin(c, {34, m.y}, 18);
}

void UiPieces::DailySlot(Canvas& c, Day day) {
  const Vec2 m = c.centre();
  // Geometry comes from the UiArt constants so that layout code can rely on the same rows. On the
  // 160 by 200 slot the card covers rows 10 to 190 and the white inner card rows 66 to 154.
  const Vec2 half = c.size() * 0.5f - Vec2{UiArt::kDailySlotFaceInset, UiArt::kDailySlotFaceInset};
  const Color color =
      day == Day::Today ? Hex(0xffa22e) : (day == Day::Claimed ? Hex(0x4cd05a) : Hex(0x7a9cff));
  const Shape card = Shape::RoundRect(m, half, 24);
  if (day == Day::Today) c.Glow(card, 10, Hex(0xffe04a, 0.9f));
  Slab(c, m, half, 24, color, 10);
  const float innerTop = UiArt::kDailySlotInnerTop, innerBottom = UiArt::kDailySlotInnerBottom;
  const Vec2 innerHalf{half.x - 14, (innerBottom - innerTop) * 0.5f};
  c.Fill(Shape::RoundRect({m.x, (innerTop + innerBottom) * 0.5f}, innerHalf, 16), Color{1, 1, 1, 0.9f});
  PickupArt::Coin(c, {m.x, m.y + 4}, 30);
  if (day == Day::Claimed) {
    // The green veil dims everything drawn so far, coin included. The tick must follow it to stay
    // bright.
    c.Fill(Shape::RoundRect({m.x, m.y - 3}, half, 24), Hex(0x1e4a2a, 0.35f));
    IconArt::Draw(c, "check", {m.x, m.y + 2}, 80);
  }
}

void UiPieces::CoinBadge(Canvas& c) {
  const Vec2 m = c.centre();
  // The pill is moved right so that the coin overhangs its left end: at a width of 280 it spans x
  // = 42 to 270, while the coin spans 10 to 78. Between the coin and the plus sign at x = 240 the
  // pill is left empty.
  const Shape pill = Shape::RoundRect({m.x + 16, m.y}, {c.size().x / 2 - 26, c.size().y / 2 - 16}, 30);
  c.Fill(pill.Grown(4), kInk);
  c.Fill(pill, Paint::Linear({0, 0}, {0, c.size().y}, Hex(0x4a3a8a, 0.9f), Hex(0x2a1a60, 0.9f)));
  PickupArt::Coin(c, {44, m.y}, 34);
  IconArt::Draw(c, "plus", {c.size().x - 40, m.y}, 36);
}

void UiPieces::Finger(Canvas& c) {
  // Every part is placed relative to the fingertip, so the hand and the tap rings move together.
  // The tip is not at the image's centre but 8 pixels left of it and 58 above, which matters when
  // the sprite is placed by its centred pivot.
  const Vec2 tip{56, 22};
  // Joining the parts into one shape gives a single outline around the hand; drawn one by one,
  // each finger would get its own dark rim across the palm.
  const Shape hand = Shape::Union({Shape::Capsule(tip, {tip.x, tip.y + 70}, 15),
                                   Shape::RoundRect({tip.x + 18, tip.y + 92}, {36, 36}, 22),
                                   Shape::Capsule({tip.x + 28, tip.y + 58}, {tip.x + 28, tip.y + 80}, 13),
                                   Shape::Capsule({tip.x + 52, tip.y + 66}, {tip.x + 52, tip.y + 86}, 12),
                                   Shape::Capsule({tip.x - 24, tip.y + 86}, {tip.x - 8, tip.y + 100}, 12)});
  c.Fill(Shape::Ring(tip, 18, 4), Color{1, 1, 1, 0.8f});
  c.Fill(Shape::Ring(tip, 30, 3), Color{1, 1, 1, 0.45f});
  Toon::Body(c, hand, Hex(0xffd8c0), {.outline = 5, .shadow = 5, .gloss = 0.25f, .shade = 0.2f});
  c.Fill(Shape::Ellipse({tip.x, tip.y - 2}, 8, 6), Hex(0xffffff, 0.7f));
}

void UiPieces::LogoPlate(Canvas& c) {
  // The plate the title text sits on: a bright sign over a drawn ink line with the ball
  // rolling along it.
  const Vec2 m{c.centre().x, c.centre().y - 20};
  const Shape plate = Shape::RoundRect(m, {c.size().x / 2 - 40, 70}, 48);
  Toon::Body(c, plate, Hex(0x3a9cff), {.outline = 6, .shadow = 6, .gloss = 0.4f, .shade = 0.3f});
  c.Fill(Shape::RoundRect({m.x, m.y + 4}, {c.size().x / 2 - 62, 50}, 34).Outline(4), Color{1, 1, 1, 0.5f});
  std::vector<Vec2> ink;
  // 41 points make one shallow hump, because the sine's angle stops at 3, just short of pi. On a
  // 640 pixel canvas x runs from 40 to 540.
  for (int i = 0; i <= 40; ++i) {
    const float t = i / 40.0f;
    ink.push_back({40 + t * (c.size().x - 140), c.size().y - 34 - std::sin(t * 3.0f) * 14 + t * 8});
  }
  const Shape line = Shape::Polyline(ink, 14);
  c.Shadow(line, {0, 4}, 3, Hex(0x2a1840, 0.3f));
  c.Fill(line, Hex(0x26306a));
  c.Fill(Shape::Polyline(ink, 4).Moved({0, -3}), Color{1, 1, 1, 0.25f});
  // The ball hangs on the last point of the line, so reshaping the curve carries it along. Its
  // offset of 26 equals its radius, which puts its left edge level with the line's end.
  const Vec2 ballAt{ink.back().x + 26, ink.back().y - 30};
  Toon::Body(c, Shape::Circle(ballAt, 26), Hex(0xff4a5a),
             {.outline = 5, .shadow = 0, .gloss = 0.5f, .shade = 0.3f});
  // Three speed strokes trail to the left of the ball, 12 pixels apart and longer going down: 10,
  // 16 and 22 pixels between their end points.
  for (float k : {0.0f, 1.0f, 2.0f}) {
    c.Fill(Shape::Capsule({ballAt.x - 44 - k * 10, ballAt.y - 12 + k * 12},
                          {ballAt.x - 34 - k * 4, ballAt.y - 12 + k * 12}, 3),
           Hex(0x26306a, 0.6f));
  }
}

}  // namespace inkroll::art
