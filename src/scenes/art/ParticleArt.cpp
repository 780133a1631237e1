/*
 * Paints the small particle pictures and registers each under its name with a canvas size and
 * scale. Every draw function works outwards from the canvas centre in fixed pixel distances, so
 * its shapes fit only the size given in Register; changing one means checking the other. Pictures
 * meant for tinting are painted in white or near-white, with alpha and slight shading carrying the
 * form. Toon adds the shared cartoon finish to the solid ones.
 */
#include "scenes/art/ParticleArt.h"

#include <cmath>
#include <numbers>
#include <string>

#include "scenes/art/Toon.h"

namespace inkroll::art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Shared by the star, the leaf and the parachute's crate, so a change here alters all three.
const Toon::Style kFlat{.outline = 3, .shadow = 0, .gloss = 0.3f, .shade = 0.25f};

void Spark(Canvas& c) {
  const Vec2 m = c.centre();
  c.Fill(Shape::Circle(m, 28), Paint::Radial(m, 28, Color{1, 1, 1, 0.8f}, Color{1, 1, 1, 0}));
  c.Fill(Shape::Star(m, 4, 30, 5), Color::White());
}

void Smoke(Canvas& c) {
  const Vec2 m = c.centre();
  // The circles are merged before filling because the paint is translucent: filled one by one,
  // they would show denser patches where they overlap. The gradient ends, −26 and +30, are the top
  // and bottom of the merged shape.
  const Shape puff =
      Shape::Union({Shape::Circle({m.x - 12, m.y + 4}, 18), Shape::Circle({m.x + 10, m.y - 6}, 20),
                    Shape::Circle({m.x + 14, m.y + 12}, 14), Shape::Circle({m.x - 4, m.y + 16}, 14)});
  c.Fill(puff, Paint::Linear({0, m.y - 26}, {0, m.y + 30}, Color{1, 1, 1, 0.95f},
                             Color{0.82f, 0.84f, 0.92f, 0.85f}));
}

void Dot(Canvas& c) {
  const Vec2 m = c.centre();
  // The radius is half the canvas width, so the alpha has to reach 0 at the rim or the dot would
  // look cut off. It stays near full up to 45%, about 7 of 16 pixels.
  c.Fill(Shape::Circle(m, m.x),
         Paint::Radial(m, m.x, {{0, Color::White()}, {0.45f, Color{1, 1, 1, 0.9f}}, {1, Color{1, 1, 1, 0}}}));
}

void Confetti(Canvas& c, Color color) {
  const Vec2 m = c.centre();
  const Shape piece = Shape::RoundRect(m, {9, 15}, 3).Rotated(m, 0.4f);
  c.Fill(piece, color);
  // Turned about the centre of the piece, not its own, so the light strip keeps its place along
  // the left side.
  c.Fill(Shape::RoundRect({m.x - 3, m.y}, {3, 12}, 2).Rotated(m, 0.4f), Lighter(color, 0.4f));
}

void StarParticle(Canvas& c) {
  const Vec2 m = c.centre();
  const Shape star = Shape::Star(m, 5, 26, 12);
  c.Glow(star, 5, Hex(0xfff08a, 0.6f));
  Toon::Body(c, star, Hex(0xffd23f), kFlat);
}

void Raindrop(Canvas& c) {
  const Vec2 m{c.centre().x, c.centre().y + 6};
  // At 3 pixels above its centre the circle is √(100 − 9) ≈ 9.5 pixels to each side, exactly the
  // triangle's half base, so the outline runs into the tip without a step.
  const Shape drop =
      Shape::Union({Shape::Circle(m, 10),
                    Shape::Polygon({{m.x - 9.5f, m.y - 3}, {m.x + 9.5f, m.y - 3}, {m.x, m.y - 30}})});
  c.Fill(drop, Paint::Linear({0, m.y - 30}, {0, m.y + 10}, Hex(0xd8f4ff, 0.7f), Hex(0x6ac0ff, 0.95f)));
  c.Fill(Shape::Ellipse({m.x - 3, m.y - 2}, 2.5f, 4), Color{1, 1, 1, 0.8f});
}

void Snowflake(Canvas& c) {
  const Vec2 m = c.centre();
  std::vector<Shape> arms;
  for (int i = 0; i < 6; ++i) {
    const float a = i * kPi / 3;
    // The vector s is d turned by a quarter, so the two twigs, 7 forward and 7 to either side,
    // branch off at 45°.
    const Vec2 d{std::cos(a), std::sin(a)}, s{-d.y, d.x};
    arms.push_back(Shape::Capsule(m, m + d * 26, 2.6f));
    arms.push_back(Shape::Capsule(m + d * 15, m + d * 22 + s * 7, 2));
    arms.push_back(Shape::Capsule(m + d * 15, m + d * 22 - s * 7, 2));
  }
  const Shape flake = Shape::Union(arms);
  // Growing the merged flake gives an even translucent rim; rims of separate arms would darken
  // where they cross.
  c.Fill(flake.Grown(2), Hex(0x8ac8f0, 0.6f));
  c.Fill(flake, Hex(0xffffff));
}

void Leaf(Canvas& c) {
  const Vec2 m = c.centre();
  Toon::Body(c, Shape::Ellipse(m, 24, 12).Rotated(m, -0.5f), Hex(0x6ad44a), kFlat);
  // The vein rises 21 over 42 pixels, an angle of about −0.46, to follow the leaf's tilt of −0.5;
  // change both together.
  c.Fill(Shape::Capsule({m.x - 22, m.y + 11}, {m.x + 20, m.y - 10}, 1.5f), Hex(0x3a9a3a));
}

void Bubble(Canvas& c) {
  const Vec2 m = c.centre();
  // Nearly clear in the middle and up to 80% of the radius, then quickly denser, which makes the
  // edge read as a thin film.
  c.Fill(Shape::Circle(m, 24),
         Paint::Radial(m, 24,
                       {{0, Hex(0xffffff, 0.05f)}, {0.8f, Hex(0xbff4ff, 0.25f)}, {1, Hex(0xe8fdff, 0.9f)}}));
  c.Fill(Shape::Ellipse({m.x - 8, m.y - 10}, 6, 3.5f).Rotated({m.x - 8, m.y - 10}, -0.6f),
         Color{1, 1, 1, 0.85f});
}

void CoinSparkle(Canvas& c) {
  const Vec2 m = c.centre();
  c.Glow(Shape::Star(m, 4, 20, 4), 6, Hex(0xffe46a, 0.7f));
  c.Fill(Shape::Star(m, 4, 22, 4), Hex(0xfffbe0));
}

void Parachute(Canvas& c) {
  const Vec2 top{64, 44};
  const Shape canopy = Shape::Circle(top, 50).Clipped(Shape::RoundRect({top.x, top.y - 26}, {52, 28}, 0));
  const Color panels[] = {Hex(0xff4a5a), Hex(0xfff4e0), Hex(0x3aa7ff), Hex(0xfff4e0), Hex(0xffd23f)};
  Toon::Rim(c, canopy, Hex(0xff4a5a), 3);
  // The panels are drawn larger than the canopy and rely on this clip for their curved edge. It
  // must be cleared before the cords and crate, which lie outside the canopy.
  c.SetClip(canopy);
  for (int i = 0; i < 5; ++i) {
    // Five wedges of 36° run from π to 2π, the upper half since y points down. Their straight
    // outer sides come no nearer than about 57 pixels to the centre, beyond the canopy's 50.
    const float a0 = kPi + i * kPi / 5, a1 = a0 + kPi / 5;
    c.Fill(Shape::Polygon({{top.x, top.y + 4},
                           top + Vec2{std::cos(a0), std::sin(a0)} * 60,
                           top + Vec2{std::cos(a1), std::sin(a1)} * 60}),
           panels[i]);
  }
  Toon::Gloss(c, canopy, 0.35f);
  c.ClearClip();
  const Vec2 box{64, 104};
  for (float x : {-48.0f, -16.0f, 16.0f, 48.0f}) {
    // The cords close in to a quarter of their spread: from ±48 and ±16 at the canopy to ±12 and
    // ±4 on the crate's top edge, within its half width of 16.
    c.Fill(Shape::Capsule({top.x + x, top.y - 2}, {box.x + x * 0.25f, box.y - 14}, 1.2f), Hex(0x6a5a7a));
  }
  Toon::Body(c, Shape::RoundRect(box, {16, 14}, 3), Hex(0xc88a4a), kFlat);
  c.Fill(Shape::RoundRect(box, {3, 14}, 0), Hex(0xffd23f));
}

}  // namespace

void ParticleArt::Register(ArtCatalog& catalog) {
  catalog.Add({"particle/spark", 64, 64, 200.0f, {0.5f, 0.5f}, Spark});
  catalog.Add({"particle/smoke", 64, 64, 100.0f, {0.5f, 0.5f}, Smoke});
  catalog.Add({"particle/dot", 32, 32, 200.0f, {0.5f, 0.5f}, Dot});
  catalog.Add(
      {"particle/confetti", 48, 48, 200.0f, {0.5f, 0.5f}, [](Canvas& c) { Confetti(c, Color::White()); }});
  const std::pair<const char*, unsigned> colors[] = {
      {"red", 0xff4a5a}, {"yellow", 0xffd23f}, {"blue", 0x3aa7ff}, {"green", 0x5ed36a}, {"pink", 0xff7ac8}};
  for (const auto& [name, rgb] : colors) {
    // The colour is copied into the callback, since the table is local to this function.
    catalog.Add(
        {std::string("particle/confetti_") + name, 48, 48, 200.0f, {0.5f, 0.5f}, [rgb = rgb](Canvas& c) {
           Confetti(c, Hex(rgb));
         }});
  }
  catalog.Add({"particle/star", 64, 64, 200.0f, {0.5f, 0.5f}, StarParticle});
  catalog.Add({"particle/raindrop", 32, 64, 200.0f, {0.5f, 0.5f}, Raindrop});
  catalog.Add({"particle/snowflake", 64, 64, 200.0f, {0.5f, 0.5f}, Snowflake});
  catalog.Add({"particle/leaf", 64, 64, 200.0f, {0.5f, 0.5f}, Leaf});
  catalog.Add({"particle/bubble", 64, 64, 200.0f, {0.5f, 0.5f}, Bubble});
  catalog.Add({"particle/coin_sparkle", 64, 64, 200.0f, {0.5f, 0.5f}, CoinSparkle});
  catalog.Add({"particle/parachute", 128, 128, 128.0f, {0.5f, 0.5f}, Parachute});
}

}  // namespace inkroll::art
