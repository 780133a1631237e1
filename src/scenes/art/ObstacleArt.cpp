/*
 * Registers the obstacle sprites and the warning marker in the catalogue, pairing a name, pixel
 * size, scale and pivot with a lambda that draws the picture. The per-map sprites take their
 * colours from the map's theme or, for creatures, pass the map number on; the saw, windmill and
 * marker are shared by the maps. The drawing functions build from back to front, so later shapes
 * hide the inner ends of earlier ones. Swapping those calls would expose them.
 */
#include "scenes/art/ObstacleArt.h"

#include <cmath>
#include <numbers>
#include <string>

#include "scenes/art/MapTheme.h"
#include "scenes/art/ObstacleCreatures.h"
#include "scenes/art/Toon.h"

namespace inkroll::art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Spikes reach 60 of the 64 pixels from centre to edge, which leaves 4 for the outline. The ball's
// radius of 40 covers the notches at 38, and just the spikes cast a shadow, since the ball lies on
// top of them.
void SpikeBall(Canvas& c, Color color) {
  const Vec2 m = c.centre();
  const Shape spikes = Shape::Star(m, 12, 60, 38);
  Toon::Body(c, spikes, Hex(0xd8dcef), {.outline = 4, .shadow = 4, .gloss = 0, .shade = 0.35f});
  Toon::Body(c, Shape::Circle(m, 40), color, {.outline = 4, .shadow = 0, .gloss = 0.35f, .shade = 0.3f});
  Toon::AngryFace(c, {m.x, m.y - 2}, 62);
}

void SpikeBlock(Canvas& c, const MapTheme& t) {
  const Vec2 m = c.centre();
  std::vector<Shape> spikes;
  for (int side = 0; side < 4; ++side) {
    for (int k = -1; k <= 1; ++k) {
      const float a = side * kPi / 2;
      // `out` points away from the block's side and `along` runs parallel to it, so one formula
      // serves the four sides as `a` advances by quarter turns.
      const Vec2 along{std::cos(a + kPi / 2), std::sin(a + kPi / 2)}, out{std::cos(a), std::sin(a)};
      // Bases start 34 from the centre, under the block's half width of 38, and tips end at 34 +
      // 26 = 60.
      const Vec2 base = m + out * 34 + along * (k * 22.0f);
      spikes.push_back(Shape::Polygon({base + along * 10, base - along * 10, base + out * 26}));
    }
  }
  Toon::Body(c, Shape::Union(spikes), Hex(0xd8dcef), {.outline = 4, .shadow = 4, .gloss = 0, .shade = 0.4f});
  const Shape block = Shape::RoundRect(m, {38, 38}, 10);
  Toon::Body(c, block, t.obstacle, {.outline = 4, .shadow = 0, .gloss = 0.3f, .shade = 0.3f});
  // The frame and cross are confined to the block until ClearClip; without that call the clip
  // would stay set for later drawing.
  c.SetClip(block);
  c.Fill(Shape::RoundRect(m, {26, 26}, 6).Outline(3), Darker(t.obstacle, 0.25f));
  c.Fill(Shape::Capsule({m.x - 18, m.y - 18}, {m.x + 18, m.y + 18}, 2.5f), Darker(t.obstacle, 0.25f));
  c.Fill(Shape::Capsule({m.x + 18, m.y - 18}, {m.x - 18, m.y + 18}, 2.5f), Darker(t.obstacle, 0.25f));
  c.ClearClip();
}

void GroundSpikes(Canvas& c, const MapTheme& t) {
  const float w = c.size().x, h = c.size().y;
  std::vector<Shape> spikes;
  for (int i = 0; i < 4; ++i) {
    // Spreads four spikes so that the outer bases touch the canvas edges: at width 160 the centres
    // are 14, 58, 102 and 146.
    const float x = 14 + i * (w - 28) / 3;
    spikes.push_back(Shape::Polygon({{x - 14, h - 18}, {x + 14, h - 18}, {x, h - 70}}).Grown(2));
  }
  Toon::Body(c, Shape::Union(spikes), Hex(0xe0e4f4),
             {.outline = 4, .shadow = 0, .gloss = 0.4f, .shade = 0.45f});
  // Drawn after the spikes, because this bar spans h − 24 to h − 4 and hides their bases at h −
  // 18.
  Toon::Body(c, Shape::RoundRect({w / 2, h - 14}, {w / 2 - 6, 10}, 6), t.obstacle, Toon::Style{});
}

void Saw(Canvas& c) {
  const Vec2 m = c.centre();
  const Shape blade = Shape::Star(m, 16, 90, 72, 0.1f);
  c.Shadow(blade, {0, 5}, 5, Hex(0x2a1840, 0.3f));
  Toon::Rim(c, blade, Hex(0x9aa4c0), 4);
  // The gradient's radius equals the blade's, so the darkest stop falls on the tips of the teeth.
  c.Fill(blade, Paint::Radial(m, 90, {{0, Hex(0xffffff)}, {0.6f, Hex(0xc8d0e8)}, {1, Hex(0x8a94b8)}}));
  for (int i = 0; i < 8; ++i) {
    const float a = i * kPi / 4;
    c.Fill(
        Shape::Capsule(m + Vec2{std::cos(a), std::sin(a)} * 34, m + Vec2{std::cos(a), std::sin(a)} * 60, 3),
        Hex(0x8a94b8, 0.7f));
  }
  // The hub's radius of 28 stays inside the grooves, which begin at 34.
  Toon::Body(c, Shape::Circle(m, 28), Hex(0xff4a5a), Toon::Style{});
  c.Fill(Shape::Circle(m, 9), Hex(0x2a1840));
}

void Windmill(Canvas& c) {
  const Vec2 m = c.centre();
  const Color blades[] = {Hex(0xff4a5a), Hex(0xffc83a), Hex(0x3aa7ff), Hex(0x5ed36a)};
  for (int i = 0; i < 4; ++i) {
    // The extra eighth turn puts the blades on the diagonals, where a square canvas has the most
    // room.
    const float a = i * kPi / 2 + kPi / 4;
    const Vec2 dir{std::cos(a), std::sin(a)}, side{-dir.y, dir.x};
    // The outer end reaches 16 to one side and 6 to the other, so the blade is lopsided and
    // suggests a direction of spin.
    const Shape blade =
        Shape::Polygon({m + side * 10, m + dir * 86 + side * 16, m + dir * 92 - side * 6, m - side * 4})
            .Grown(3);
    Toon::Body(c, blade, blades[i], {.outline = 4, .shadow = 3, .gloss = 0.25f, .shade = 0.25f});
    const Vec2 tip = m + dir * 88;
    c.Fill(Shape::Star(tip, 5, 10, 5, a), Hex(0xe0e4f4));
  }
  // The blades start within 10 pixels of the centre and overlap there; the hub must come last to
  // cover that.
  Toon::Body(c, Shape::Circle(m, 18), Hex(0xfff4e0), Toon::Style{});
  c.Fill(Shape::Circle(m, 6), Hex(0x2a1840));
}

void Tip(Canvas& c) {
  // The point makes the shape longer on the right, so the circle moves 8 left. On 128 pixels the
  // body then spans 14 to 116, leaving room for the glow on both sides.
  const Vec2 m{c.centre().x - 8, c.centre().y};
  const Shape body = Shape::Union(
      {Shape::Circle(m, 42), Shape::Polygon({{m.x + 20, m.y - 34}, {m.x + 60, m.y}, {m.x + 20, m.y + 34}})});
  c.Glow(body, 10, Hex(0xffe04a, 0.7f));
  Toon::Body(c, body, Hex(0xff3a4a), {.outline = 5, .shadow = 0, .gloss = 0.4f, .shade = 0.25f});
  c.Fill(Shape::Capsule({m.x, m.y - 24}, {m.x, m.y + 4}, 7), Hex(0xffffff));
  c.Fill(Shape::Circle({m.x, m.y + 20}, 7.5f), Hex(0xffffff));
}

}  // namespace

void ObstacleArt::Register(ArtCatalog& catalog) {
  for (int m = 1; m <= 10; ++m) {
    const MapTheme& t = MapTheme::ForMap(m);
    const std::string prefix = "map" + std::to_string(m) + "/";
    // The lambda refers to the theme itself, so the object returned by ForMap must outlive the
    // catalogue entry.
    catalog.Add({prefix + "spikeball", 128, 128, kPixelsPerUnit, {0.5f, 0.5f}, [&t](Canvas& c) {
                   SpikeBall(c, t.obstacle);
                 }});
    catalog.Add({prefix + "spikeblock", 128, 128, kPixelsPerUnit, {0.5f, 0.5f}, [&t](Canvas& c) {
                   SpikeBlock(c, t);
                 }});
    // `m` is captured by value because the loop changes it and it ends with the loop.
    catalog.Add({prefix + "creature", 128, 128, kPixelsPerUnit, {0.5f, 0.5f}, [m](Canvas& c) {
                   ObstacleCreatures::Draw(c, m);
                 }});
    // 160 × 80 pixels make 1.25 × 0.625 units. The pivot's y of 0 is the bottom edge, although y
    // on the canvas grows downwards.
    catalog.Add({prefix + "groundspikes", 160, 80, kPixelsPerUnit, {0.5f, 0.0f}, [&t](Canvas& c) {
                   GroundSpikes(c, t);
                 }});
  }
  catalog.Add({"obstacle/saw", 192, 192, kPixelsPerUnit, {0.5f, 0.5f}, [](Canvas& c) { Saw(c); }});
  catalog.Add({"obstacle/windmill", 192, 192, kPixelsPerUnit, {0.5f, 0.5f}, [](Canvas& c) { Windmill(c); }});
  catalog.Add({"ui/tip", 128, 128, 100.0f, {0.5f, 0.5f}, [](Canvas& c) { Tip(c); }});
}

}  // namespace inkroll::art
