/*
 * Builds the geometry of the icons as distance shapes, without any colour. Glyph picks a builder
 * by name; the builders lay out their parts in a unit square, and Frame turns those numbers into
 * canvas coordinates for the wanted centre and size. Parts are joined with Union, overlapping a
 * little so that no seam shows, and holes are cut with Minus. The three script marks are not
 * reachable through Glyph and are called directly. Nothing is stored between calls.
 */
#include "scenes/art/IconGlyphs.h"

#include <cassert>
#include <cmath>
#include <numbers>

namespace inkroll::art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Points of an icon in its own unit square (−0.5 to 0.5 on each axis).
struct Frame {
  Vec2 c;
  float s;
  // Parentheses map a point, brackets below a length, which is scaled but not shifted. With centre
  // (48, 48) and size 80, f(0.25f, -0.5f) is (68, 8) and f[0.1f] is 8.
  Vec2 operator()(float x, float y) const { return {c.x + x * s, c.y + y * s}; }
  float operator[](float len) const { return len * s; }
};

// Returns steps + 1 points, both ends included, so `steps` must be positive. `centre` and `radius`
// are in the unit square, the results in canvas units. With y down, angle 0 points right and
// growing angles turn clockwise on screen; `from` may exceed `to` for the other direction.
std::vector<Vec2> ArcPoints(const Frame& f, Vec2 centre, float radius, float from, float to, int steps) {
  std::vector<Vec2> pts;
  for (int i = 0; i <= steps; ++i) {
    const float a = from + (to - from) * i / steps;
    pts.push_back(f(centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius));
  }
  return pts;
}

}  // namespace

Shape IconGlyphs::Glyph(std::string_view icon, Vec2 c, float s) {
  const Frame f{c, s};
  if (icon == "settings") return Gear(c, s);
  if (icon == "store") return Cart(c, s);
  if (icon == "daily") return Calendar(c, s);
  if (icon == "back") return Arrow(c, s);
  if (icon == "home") return House(c, s);
  if (icon == "restart") return Restart(c, s);
  // The corners' x values average about -0.03, so the triangle's weight is near the centre
  // although it reaches further right than left. Growing it rounds the corners.
  if (icon == "play")
    return Shape::Polygon({f(-0.22f, -0.32f), f(0.34f, 0), f(-0.22f, 0.32f)}).Grown(f[0.05f]);
  if (icon == "pause") {
    return Shape::Union(Shape::RoundRect(f(-0.15f, 0), {f[0.09f], f[0.32f]}, f[0.05f]),
                        Shape::RoundRect(f(0.15f, 0), {f[0.09f], f[0.32f]}, f[0.05f]));
  }
  if (icon == "sound_on") return Speaker(c, s, true);
  if (icon == "sound_off") return Speaker(c, s, false);
  if (icon == "vibration_on") return Phone(c, s, true);
  if (icon == "vibration_off") return Phone(c, s, false);
  if (icon == "language") return Globe(c, s);
  if (icon == "ad") return Video(c, s);
  if (icon == "close") {
    return Shape::Union(Shape::Capsule(f(-0.28f, -0.28f), f(0.28f, 0.28f), f[0.1f]),
                        Shape::Capsule(f(0.28f, -0.28f), f(-0.28f, 0.28f), f[0.1f]));
  }
  if (icon == "check")
    return Shape::Polyline({f(-0.32f, 0.02f), f(-0.1f, 0.26f), f(0.34f, -0.26f)}, f[0.17f]);
  if (icon == "lock") return Lock(c, s);
  if (icon == "magnet") return Magnet(c, s);
  if (icon == "plus") {
    return Shape::Union(Shape::Capsule(f(-0.3f, 0), f(0.3f, 0), f[0.1f]),
                        Shape::Capsule(f(0, -0.3f), f(0, 0.3f), f[0.1f]));
  }
  if (icon == "gift") return GiftBox(c, s);
  if (icon == "trophy") return Trophy(c, s);
  // A name added to IconArt::kIcons needs a branch above. Without one, debug builds stop here and
  // builds without asserts draw a plain disc.
  assert(false && "unknown icon");
  return Shape::Circle(c, s * 0.3f);
}

Shape IconGlyphs::Gear(Vec2 c, float s) {
  // The hole is cut after growing, so its radius stays 0.14 of the size.
  return Shape::Star(c, 8, s * 0.44f, s * 0.34f, 0.2f).Grown(s * 0.02f).Minus(Shape::Circle(c, s * 0.14f));
}

Shape IconGlyphs::Cart(Vec2 c, float s) {
  const Frame f{c, s};
  return Shape::Union(
      {Shape::Polyline({f(-0.44f, -0.3f), f(-0.3f, -0.3f), f(-0.18f, 0.14f), f(0.3f, 0.14f)}, f[0.08f]),
       Shape::Polygon({f(-0.24f, -0.18f), f(0.42f, -0.18f), f(0.32f, 0.08f), f(-0.17f, 0.08f)})
           .Grown(f[0.03f]),
       Shape::Circle(f(-0.12f, 0.3f), f[0.08f]), Shape::Circle(f(0.24f, 0.3f), f[0.08f])});
}

Shape IconGlyphs::Calendar(Vec2 c, float s) {
  const Frame f{c, s};
  const Shape page = Shape::RoundRect(f(0, 0.05f), {f[0.4f], f[0.36f]}, f[0.08f]);
  const Shape check = Shape::Polyline({f(-0.18f, 0.1f), f(-0.04f, 0.24f), f(0.2f, -0.04f)}, f[0.08f]);
  // The window is cut from the page before the check joins, otherwise the check would be cut away
  // too. The page starts at y -0.31 and the window at -0.09, which leaves a thick header band on
  // top.
  return Shape::Union({page.Minus(Shape::RoundRect(f(0, 0.13f), {f[0.3f], f[0.22f]}, f[0.04f])).Grown(0),
                       check, Shape::Capsule(f(-0.2f, -0.38f), f(-0.2f, -0.22f), f[0.06f]),
                       Shape::Capsule(f(0.2f, -0.38f), f(0.2f, -0.22f), f[0.06f])});
}

Shape IconGlyphs::Arrow(Vec2 c, float s) {
  const Frame f{c, s};
  // The shaft starts at x -0.1, inside the head that ends at -0.02, so the two merge.
  return Shape::Union(Shape::Polygon({f(-0.4f, 0), f(-0.02f, -0.34f), f(-0.02f, 0.34f)}).Grown(f[0.03f]),
                      Shape::RoundRect(f(0.14f, 0), {f[0.24f], f[0.12f]}, f[0.06f]));
}

Shape IconGlyphs::House(Vec2 c, float s) {
  const Frame f{c, s};
  // The walls begin at y -0.04, just above the roof's base at -0.02. The door ends at 0.4 like the
  // walls, which makes it an open doorway instead of a closed hole.
  return Shape::Union(Shape::Polygon({f(-0.44f, -0.02f), f(0, -0.4f), f(0.44f, -0.02f)}).Grown(f[0.03f]),
                      Shape::RoundRect(f(0, 0.18f), {f[0.28f], f[0.22f]}, f[0.04f]))
      .Minus(Shape::RoundRect(f(0, 0.26f), {f[0.08f], f[0.14f]}, f[0.03f]));
}

Shape IconGlyphs::Restart(Vec2 c, float s) {
  const Frame f{c, s};
  // The arc covers 4.2 radians, about 240 degrees, clockwise from the upper right, and leaves the
  // gap at the top.
  const float r = 0.28f, start = -0.5f, end = 3.7f;
  const Shape arc = Shape::Polyline(ArcPoints(f, {0, 0.03f}, r, start, end, 24), f[0.12f]);
  // The arrow head sits on the arc's open end and points along it, back towards the start.
  const Vec2 at = f(std::cos(start) * r, 0.03f + std::sin(start) * r);
  // These are plain directions without size or position, so they are scaled with f[] below.
  // `along` leads into the arc; reversed, it makes the tip point into the gap.
  const Vec2 along{-std::sin(start), std::cos(start)}, out{std::cos(start), std::sin(start)};
  const Vec2 back = along * -1.0f;
  return Shape::Union(
      arc, Shape::Polygon({at + out * f[0.2f], at - out * f[0.2f], at + back * f[0.22f]}).Grown(f[0.02f]));
}

Shape IconGlyphs::Speaker(Vec2 c, float s, bool waves) {
  const Frame f{c, s};
  std::vector<Shape> parts{Shape::Polygon({f(-0.38f, -0.12f), f(-0.2f, -0.12f), f(0.02f, -0.34f),
                                           f(0.02f, 0.34f), f(-0.2f, 0.12f), f(-0.38f, 0.12f)})
                               .Grown(f[0.03f])};
  // Both waves are centred on the cone's wide end at x 0.02 and spread around angle 0, to the
  // right. The muted icon gets its slash from IconArt::Draw.
  if (waves) {
    parts.push_back(Shape::Polyline(ArcPoints(f, {0.02f, 0}, 0.18f, -0.8f, 0.8f, 10), f[0.07f]));
    parts.push_back(Shape::Polyline(ArcPoints(f, {0.02f, 0}, 0.34f, -0.85f, 0.85f, 14), f[0.07f]));
  }
  return Shape::Union(parts);
}

Shape IconGlyphs::Phone(Vec2 c, float s, bool shaking) {
  const Frame f{c, s};
  // The screen is cut slightly above the middle, leaving 0.08 of body over it and 0.12 under it.
  std::vector<Shape> parts{Shape::RoundRect(c, {f[0.17f], f[0.32f]}, f[0.07f])
                               .Minus(Shape::RoundRect(f(0, -0.02f), {f[0.1f], f[0.22f]}, f[0.02f]))};
  if (shaking) {
    for (float side : {-1.0f, 1.0f}) {
      // The zigzag starts at 0.28, clear of the body's edge at 0.17; `side` mirrors it.
      parts.push_back(Shape::Polyline({f(side * 0.28f, -0.2f), f(side * 0.36f, -0.1f), f(side * 0.28f, 0),
                                       f(side * 0.36f, 0.1f), f(side * 0.28f, 0.2f)},
                                      f[0.06f]));
    }
  }
  return Shape::Union(parts);
}

Shape IconGlyphs::Globe(Vec2 c, float s) {
  const Frame f{c, s};
  const float r = 0.38f;
  // `r` stays in unit-square terms because it serves both as a length and as a coordinate. At y
  // ±0.18 the circle is about 0.335 wide to each side, so lines ending at 0.32 stay within the
  // ring.
  return Shape::Union({Shape::Ring(c, f[r], f[0.08f]), Shape::Ellipse(c, f[0.17f], f[r]).Outline(f[0.07f]),
                       Shape::Capsule(f(-r, 0), f(r, 0), f[0.035f]),
                       Shape::Capsule(f(0, -r), f(0, r), f[0.035f]),
                       Shape::Capsule(f(-0.32f, -0.18f), f(0.32f, -0.18f), f[0.03f]),
                       Shape::Capsule(f(-0.32f, 0.18f), f(0.32f, 0.18f), f[0.03f])});
}

Shape IconGlyphs::Video(Vec2 c, float s) {
  const Frame f{c, s};
  // The body reaches x 0.26 and the wedge starts at 0.2, so they overlap.
  return Shape::Union(
      Shape::RoundRect(f(-0.06f, 0), {f[0.32f], f[0.26f]}, f[0.08f]),
      Shape::Polygon({f(0.2f, -0.04f), f(0.46f, -0.22f), f(0.46f, 0.22f), f(0.2f, 0.04f)}).Grown(f[0.02f]));
}

Shape IconGlyphs::Lock(Vec2 c, float s) {
  const Frame f{c, s};
  // From π to 2π is the upper half of the circle, since y points down. The capsules carry its ends
  // on into the body; they take a radius, hence 0.045 against the stroke's 0.09.
  const Shape shackle = Shape::Polyline(ArcPoints(f, {0, -0.12f}, 0.18f, kPi, 2 * kPi, 16), f[0.09f]);
  return Shape::Union({shackle, Shape::Capsule(f(-0.18f, -0.12f), f(-0.18f, 0.02f), f[0.045f]),
                       Shape::Capsule(f(0.18f, -0.12f), f(0.18f, 0.02f), f[0.045f]),
                       Shape::RoundRect(f(0, 0.16f), {f[0.3f], f[0.22f]}, f[0.06f])})
      .Minus(Shape::Union(Shape::Circle(f(0, 0.12f), f[0.06f]),
                          Shape::Capsule(f(0, 0.12f), f(0, 0.24f), f[0.03f])));
}

Shape IconGlyphs::Magnet(Vec2 c, float s) {
  const Frame f{c, s};
  std::vector<Vec2> u = ArcPoints(f, {0, 0.02f}, 0.25f, 0, kPi, 16);
  // Flip so the horseshoe opens downwards.
  for (Vec2& p : u) p.y = c.y - (p.y - c.y) + f[0.02f];
  // The arc runs from right to left, so the right leg's end goes in front and the left one's at
  // the back; swapped, the stroke would cross itself.
  u.insert(u.begin(), f(0.25f, 0.34f));
  u.push_back(f(-0.25f, 0.34f));
  return Shape::Polyline(u, f[0.2f]);
}

Shape IconGlyphs::GiftBox(Vec2 c, float s) {
  const Frame f{c, s};
  // The lid overlaps the box by 0.04. Each loop of the bow turns about its own centre, in opposite
  // directions. The ribbon is painted by IconArt::Draw.
  return Shape::Union({Shape::RoundRect(f(0, 0.14f), {f[0.32f], f[0.22f]}, f[0.04f]),
                       Shape::RoundRect(f(0, -0.12f), {f[0.38f], f[0.08f]}, f[0.04f]),
                       Shape::Ellipse(f(-0.14f, -0.3f), f[0.14f], f[0.08f]).Rotated(f(-0.14f, -0.3f), 0.5f),
                       Shape::Ellipse(f(0.14f, -0.3f), f[0.14f], f[0.08f]).Rotated(f(0.14f, -0.3f), -0.5f)});
}

Shape IconGlyphs::Trophy(Vec2 c, float s) {
  const Frame f{c, s};
  // The circle gives the cup its round bottom. The rectangle in the union fills the straight upper
  // part down to y -0.14, where the circle is widest at 0.28, so the sides meet without a step.
  const Shape cup =
      Shape::Circle(f(0, -0.14f), f[0.28f]).Clipped(Shape::RoundRect(f(0, 0), {f[0.3f], f[0.3f]}, 0));
  return Shape::Union({cup, Shape::RoundRect(f(0, -0.28f), {f[0.28f], f[0.14f]}, f[0.02f]),
                       Shape::Ring(f(-0.28f, -0.14f), f[0.12f], f[0.06f]),
                       Shape::Ring(f(0.28f, -0.14f), f[0.12f], f[0.06f]),
                       Shape::RoundRect(f(0, 0.2f), {f[0.06f], f[0.1f]}, 0),
                       Shape::RoundRect(f(0, 0.34f), {f[0.2f], f[0.06f]}, f[0.03f])});
}

Shape IconGlyphs::LatinMark(Vec2 c, float s) {
  const Frame f{c, s};
  const float w = f[0.09f];
  // The ring's right edge, 0.24 + 0.15 = 0.39, lies on the upright stroke. Capsules get half of
  // `w` to match the strokes drawn with the full width.
  return Shape::Union({Shape::Polyline({f(-0.42f, 0.3f), f(-0.2f, -0.32f), f(0.02f, 0.3f)}, w),
                       Shape::Capsule(f(-0.32f, 0.08f), f(-0.08f, 0.08f), w * 0.5f),
                       Shape::Ring(f(0.24f, 0.14f), f[0.15f], w),
                       Shape::Capsule(f(0.39f, -0.04f), f(0.39f, 0.3f), w * 0.5f)});
}

Shape IconGlyphs::HanMark(Vec2 c, float s) {
  const Frame f{c, s};
  const float w = f[0.09f];
  // The last two strokes mirror each other in x and cross near y 0.1.
  return Shape::Union({Shape::Capsule(f(0, -0.4f), f(0.04f, -0.28f), w * 0.55f),
                       Shape::Capsule(f(-0.38f, -0.2f), f(0.38f, -0.2f), w * 0.5f),
                       Shape::Polyline({f(-0.22f, -0.1f), f(0.02f, 0.12f), f(0.4f, 0.36f)}, w),
                       Shape::Polyline({f(0.22f, -0.1f), f(-0.02f, 0.12f), f(-0.4f, 0.36f)}, w)});
}

Shape IconGlyphs::ArabicMark(Vec2 c, float s) {
  const Frame f{c, s};
  const float w = f[0.1f];
  // The letter ʿayn: a small bowl open to the right on top, and a wide bowl below that
  // sweeps left, round and out to the right.
  std::vector<Vec2> stroke = ArcPoints(f, {0.04f, -0.22f}, 0.12f, -0.5f, -kPi - 1.2f, 14);
  const std::vector<Vec2> tail = ArcPoints(f, {0.1f, 0.12f}, 0.26f, -kPi * 0.72f, -kPi * 1.78f, 20);
  // Both arcs turn anticlockwise and become one stroke. The first ends near (0, -0.11) and the
  // second begins near (-0.07, -0.08); the line joining them is shorter than the stroke is wide,
  // so moving either arc changes this joint.
  stroke.insert(stroke.end(), tail.begin(), tail.end());
  return Shape::Polyline(stroke, w);
}

}  // namespace inkroll::art
