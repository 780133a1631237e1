/*
 * Draws a different hazard for each map number, chosen by the switch in Draw. The pictures share
 * one recipe: spikes, wings or other outer parts first, then the body over their inner ends, then
 * markings and an angry face near the end so that nothing covers it. Coordinates are fixed pixels
 * for a 128-pixel square, and outer parts stop about 62 pixels from the middle to leave room for
 * outlines. A clip set for markings is cleared before drawing goes on outside the body.
 */
#include "scenes/art/ObstacleCreatures.h"

#include <cassert>
#include <cmath>
#include <numbers>

#include "scenes/art/Toon.h"

namespace inkroll::art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// At most one part of a creature uses this style with a shadow; the others use kFlat, so layered
// parts don't cast shadows on one another.
const Toon::Style kBody{.outline = 4, .shadow = 4, .gloss = 0.35f, .shade = 0.3f};
const Toon::Style kFlat{.outline = 4, .shadow = 0, .gloss = 0.3f, .shade = 0.25f};

// With y growing downwards, angles turn clockwise on screen and −π/2 points up.
Vec2 Dir(float a) {
  return {std::cos(a), std::sin(a)};
}

}  // namespace

void ObstacleCreatures::Draw(Canvas& c, int map) {
  switch (map) {
    case 1:
      return Bee(c);
    case 2:
      return Bat(c);
    case 3:
      return ThornBush(c);
    case 4:
      return Cactus(c);
    case 5:
      return IceCrystal(c);
    case 6:
      return Burr(c);
    case 7:
      return Ghost(c);
    case 8:
      return CandyUrchin(c);
    case 9:
      return ThunderCloud(c);
    case 10:
      return SpaceMine(c);
    default:
      // Where asserts are compiled out, a number outside 1 to 10 leaves the canvas as it was.
      assert(false && "maps are numbered 1 to 10");
  }
}

void ObstacleCreatures::Bee(Canvas& c) {
  const Vec2 m{64, 70};
  for (float side : {-1.0f, 1.0f}) {
    const Vec2 w{m.x + side * 14, m.y - 34};
    // A dark copy, 3 pixels larger, lies under the pale wing and shows as its outline. The body
    // drawn later covers the lower half of both.
    c.Fill(Shape::Ellipse(w, 16, 24).Rotated(w, side * 0.5f).Grown(3), Hex(0x5a6a9a));
    c.Fill(Shape::Ellipse(w, 16, 24).Rotated(w, side * 0.5f), Hex(0xe8f8ff, 0.9f));
  }
  const Shape body = Shape::Ellipse(m, 44, 34);
  // The sting is at the right and the face at the left, so the bee faces left. It comes before the
  // body, which hides its root.
  c.Fill(Shape::Polygon({{m.x + 38, m.y - 6}, {m.x + 60, m.y + 2}, {m.x + 38, m.y + 10}}).Grown(2),
         Hex(0x2a1840));
  Toon::Body(c, body, Hex(0xffd23f), kBody);
  c.SetClip(body);
  // Stripes are 40 high to either side of the middle while the body is 34, so the clip gives them
  // the body's curved ends.
  for (float x : {-4.0f, 22.0f}) c.Fill(Shape::RoundRect({m.x + x, m.y}, {7, 40}, 0), Hex(0x2a1840));
  c.ClearClip();
  Toon::AngryFace(c, {m.x - 22, m.y - 4}, 44);
}

void ObstacleCreatures::Bat(Canvas& c) {
  const Vec2 m{64, 60};
  for (float side : {-1.0f, 1.0f}) {
    // Multiplying x offsets by `side` mirrors one wing into two. The inner edge, 10 from the
    // middle, ends up under the body's radius of 30.
    std::vector<Vec2> wing{{m.x + side * 10, m.y - 14}, {m.x + side * 40, m.y - 30},
                           {m.x + side * 62, m.y - 10}, {m.x + side * 52, m.y + 6},
                           {m.x + side * 40, m.y - 2},  {m.x + side * 30, m.y + 14},
                           {m.x + side * 10, m.y + 10}};
    Toon::Body(c, Shape::Polygon(wing), Hex(0x5a3a9a), kFlat);
    const Vec2 ear{m.x + side * 16, m.y - 30};
    Toon::Body(
        c, Shape::Polygon({{ear.x - 8, ear.y + 12}, {ear.x + 8, ear.y + 12}, {ear.x + side * 2, ear.y - 10}}),
        Hex(0x4a2a80), kFlat);
  }
  Toon::Body(c, Shape::Circle(m, 30), Hex(0x6a4ab0), kBody);
  Toon::AngryFace(c, {m.x, m.y - 2}, 48);
  for (float side : {-1.0f, 1.0f}) {
    c.Fill(
        Shape::Polygon({{m.x + side * 4, m.y + 14}, {m.x + side * 12, m.y + 14}, {m.x + side * 8, m.y + 24}}),
        Hex(0xffffff));
  }
}

void ObstacleCreatures::ThornBush(Canvas& c) {
  const Vec2 m = c.centre();
  std::vector<Shape> thorns;
  for (int i = 0; i < 14; ++i) {
    const float a = i * 2 * kPi / 14;
    // Thorns are 2π / 14 ≈ 0.45 radians apart and 0.32 wide at the base, so a narrow gap remains
    // between neighbours.
    thorns.push_back(Shape::Polygon({m + Dir(a - 0.16f) * 36, m + Dir(a) * 62, m + Dir(a + 0.16f) * 36}));
  }
  Toon::Body(c, Shape::Union(thorns), Hex(0xffb0d8), kBody);
  const Shape bush =
      Shape::Union({Shape::Circle({m.x - 16, m.y + 6}, 28), Shape::Circle({m.x + 16, m.y + 6}, 28),
                    Shape::Circle({m.x, m.y - 14}, 30)});
  Toon::Body(c, bush, Hex(0x8a3ab0), kFlat);
  Toon::AngryFace(c, {m.x, m.y}, 54);
}

void ObstacleCreatures::Cactus(Canvas& c) {
  const Vec2 m = c.centre();
  const Shape body = Shape::Circle(m, 46);
  Toon::Body(c, body, Hex(0x4cc050), kBody);
  c.SetClip(body);
  // Ribs are taller than the body's radius of 46 and rely on the clip to end at its edge.
  for (int i = -2; i <= 2; ++i) c.Fill(Shape::Ellipse({m.x + i * 18.0f, m.y}, 4, 50), Hex(0x2f9a3a, 0.6f));
  c.ClearClip();
  for (int i = 0; i < 16; ++i) {
    const float a = i * 2 * kPi / 16;
    // Spines run from 44 to 60, across the body's edge, so the clip must be cleared before this
    // loop.
    c.Fill(Shape::Capsule(m + Dir(a) * 44, m + Dir(a) * 60, 1.8f), Hex(0xfff4d0));
  }
  c.Fill(Shape::Star({m.x, m.y - 44}, 6, 14, 7), Hex(0xff5a9a));
  c.Fill(Shape::Circle({m.x, m.y - 44}, 5), Hex(0xffe04a));
  Toon::AngryFace(c, {m.x, m.y + 4}, 54);
}

void ObstacleCreatures::IceCrystal(Canvas& c) {
  const Vec2 m = c.centre();
  std::vector<Shape> shards;
  for (int i = 0; i < 6; ++i) {
    const float a = i * kPi / 3 - kPi / 2;
    // `s` is `d` turned by a quarter, so a shard is described by its length along `d` and its
    // width along `s`. The first one points straight up.
    const Vec2 d = Dir(a), s{-d.y, d.x};
    shards.push_back(
        Shape::Polygon({m + s * 12, m + d * 44 + s * 10, m + d * 62, m + d * 44 - s * 10, m - s * 12}));
  }
  // Merging the shards before drawing gives the crystal one outer outline, with no lines where
  // they overlap at the centre.
  const Shape crystal = Shape::Union(shards);
  Toon::Body(c, crystal, Hex(0x8ae0ff), kBody);
  for (int i = 0; i < 6; ++i) {
    const float a = i * kPi / 3 - kPi / 2;
    // Glints start at 14, and the disc of radius 22 drawn next hides their inner ends.
    c.Fill(Shape::Capsule(m + Dir(a) * 14, m + Dir(a) * 50, 2), Hex(0xffffff, 0.7f));
  }
  Toon::Body(c, Shape::Circle(m, 22), Hex(0xc8f4ff), kFlat);
  Toon::AngryFace(c, m, 34);
}

void ObstacleCreatures::Burr(Canvas& c) {
  const Vec2 m = c.centre();
  for (int i = 0; i < 28; ++i) {
    // Bristles are about 0.22 radians apart; odd ones turn a further 0.1 and are 6 pixels longer,
    // which makes the coat uneven.
    const float a = i * 2 * kPi / 28 + (i % 2) * 0.1f;
    // The dark, larger copy is laid down just before its own bristle, so the outline also
    // separates it from the neighbour drawn earlier.
    c.Fill(Shape::Capsule(m + Dir(a) * 30, m + Dir(a) * (i % 2 ? 58.0f : 52.0f), 2.5f).Grown(2),
           Hex(0x4a2a1a));
    c.Fill(Shape::Capsule(m + Dir(a) * 30, m + Dir(a) * (i % 2 ? 58.0f : 52.0f), 2.5f), Hex(0xc8a050));
  }
  Toon::Body(c, Shape::Circle(m, 38), Hex(0xa06a3a), kFlat);
  Toon::AngryFace(c, m, 52);
}

void ObstacleCreatures::Ghost(Canvas& c) {
  const Vec2 m{64, 58};
  std::vector<Shape> parts{Shape::Circle(m, 40), Shape::RoundRect({m.x, m.y + 24}, {40, 24}, 0)};
  std::vector<Shape> holes;
  // Four circles in a row cut the hem. Their centres are at y 112 and the hem is at 106, so a
  // radius of 10 bites 4 pixels upwards.
  for (int i = 0; i < 4; ++i) holes.push_back(Shape::Circle({m.x - 30 + i * 20.0f, m.y + 54}, 10));
  const Shape ghost = Shape::Union(parts).Minus(Shape::Union(holes));
  c.Glow(ghost, 10, Hex(0x8af0ff, 0.5f));
  Toon::Body(c, ghost, Hex(0xf0f4ff), kFlat);
  Toon::AngryFace(c, {m.x, m.y - 2}, 54);
  c.Fill(Shape::Ellipse({m.x, m.y + 22}, 8, 10), Hex(0x2a1840));
}

void ObstacleCreatures::CandyUrchin(Canvas& c) {
  const Vec2 m = c.centre();
  const Color colors[] = {Hex(0xff5a9a), Hex(0x7ae0ff), Hex(0xffe04a), Hex(0x9af07a)};
  for (int i = 0; i < 12; ++i) {
    const float a = i * 2 * kPi / 12;
    // Spikes are drawn one by one because their colours differ. Four colours go evenly into 12
    // spikes, so the last and first differ too.
    Toon::Body(c, Shape::Polygon({m + Dir(a - 0.22f) * 30, m + Dir(a) * 62, m + Dir(a + 0.22f) * 30}),
               colors[i % 4], kFlat);
  }
  const Shape ball = Shape::Circle(m, 36);
  Toon::Body(c, ball, Hex(0xffffff), kFlat);
  c.SetClip(ball);
  // A shape made from a formula: the sine of three times the angle gives three arms, and the
  // distance term twists them into a swirl. atan2 jumps by 2π on the left, but times 3 that is
  // whole turns, so no seam shows. Another whole number would also work; a fraction would not.
  c.Fill({[m](Vec2 p) {
            const Vec2 d = p - m;
            return std::sin(std::atan2(d.y, d.x) * 3 + d.Length() * 0.12f) * 8;
          },
          ball.bounds, false},
         Hex(0xff4a8a));
  c.ClearClip();
  Toon::AngryFace(c, m, 48);
}

void ObstacleCreatures::ThunderCloud(Canvas& c) {
  const Vec2 m{64, 52};
  // The bolt's top is 14 below the middle and the cloud's underside 30 below, so the cloud, drawn
  // later, hides the upper end.
  const Shape bolt = Shape::Polygon({{m.x + 4, m.y + 14},
                                     {m.x - 14, m.y + 46},
                                     {m.x - 2, m.y + 46},
                                     {m.x - 10, m.y + 72},
                                     {m.x + 16, m.y + 36},
                                     {m.x + 4, m.y + 36},
                                     {m.x + 14, m.y + 14}});
  c.Glow(bolt, 8, Hex(0xffe04a, 0.6f));
  Toon::Body(c, bolt, Hex(0xffe04a), kFlat);
  const Shape cloud = Shape::Union(
      {Shape::Circle({m.x - 28, m.y + 6}, 24), Shape::Circle({m.x + 4, m.y - 8}, 32),
       Shape::Circle({m.x + 32, m.y + 6}, 24), Shape::RoundRect({m.x + 2, m.y + 14}, {52, 16}, 16)});
  Toon::Body(c, cloud, Hex(0x7a8498), kBody);
  Toon::AngryFace(c, {m.x + 2, m.y + 2}, 54);
}

void ObstacleCreatures::SpaceMine(Canvas& c) {
  const Vec2 m = c.centre();
  for (int i = 0; i < 8; ++i) {
    const float a = i * kPi / 4;
    // Arms begin at 30, under the body's radius of 38, and the lamp at 56 caps their outer end.
    Toon::Body(c, Shape::Capsule(m + Dir(a) * 30, m + Dir(a) * 52, 6), Hex(0xb8bed8), kFlat);
    c.Glow(Shape::Circle(m + Dir(a) * 56, 6), 6, Hex(0xff5a3a, 0.7f));
    c.Fill(Shape::Circle(m + Dir(a) * 56, 6), Hex(0xffb04a));
  }
  Toon::Body(c, Shape::Circle(m, 38), Hex(0x4a4a70), kBody);
  c.Fill(Shape::Ring(m, 26, 4), Hex(0x6a6a98));
  Toon::AngryFace(c, m, 50);
}

}  // namespace inkroll::art
