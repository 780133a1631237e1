/*
 * Paints the surface of each ball skin around a centre c with body radius r. Each skin first
 * covers the whole disc, then stacks details on it, so the order of the fills decides what hides
 * what. Sizes are mostly fractions of r, with a few fixed pixel widths for fine lines. Shapes may
 * run past r, so the caller must set a clip to the disc first, as DrawBall does. Scattered details
 * take their places from Hash01 with constant seeds, which gives the same picture on every run.
 */
#include "scenes/art/BallPatterns.h"

#include <cmath>
#include <numbers>

#include "scenes/art/Noise.h"
#include "scenes/art/Toon.h"

namespace inkroll::art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const Color kInk = Hex(0x2a1840);

Shape Disc(Vec2 c, float r) {
  return Shape::Circle(c, r);
}

// A region given directly by a field in pixels (negative inside).
Shape Field(std::function<float(Vec2)> f, Vec2 c, float r) {
  // A bare function does not tell where its region ends, so the bounds are given as the square of
  // side 2r around c.
  return {std::move(f), Box{c.x - r, c.y - r, c.x + r, c.y + r}, false};
}

// Angles are in radians. As y grows downwards in the picture, -kPi / 2 points up and growing
// angles turn clockwise.
Vec2 Polar(Vec2 c, float radius, float angle) {
  return {c.x + std::cos(angle) * radius, c.y + std::sin(angle) * radius};
}

// A tiny deterministic sequence for scattering details.
float Hash01(unsigned i, unsigned seed) {
  // Unsigned arithmetic wraps without undefined behaviour, so overflow here is intended. The low
  // 16 bits give a value from 0 to 1, both included. Callers use a different seed for each
  // property, so that position, angle and size do not follow one another.
  unsigned h = i * 0x9E3779B1u + seed * 0x85EBCA77u;
  h ^= h >> 13;
  h *= 0xC2B2AE3Du;
  h ^= h >> 16;
  return (h & 0xffff) / 65535.0f;
}

void Base(Canvas& canvas, Vec2 c, float r, Color color) {
  // One pixel larger than the body, so the fill's own soft edge falls outside the clip and no rim
  // colour shines through.
  canvas.Fill(Disc(c, r + 1), color);
}

}  // namespace

void BallPatterns::Craters(Canvas& canvas, Vec2 c, float r, Color base, unsigned seed, int count) {
  for (int i = 0; i < count; ++i) {
    // The square root spreads craters evenly over the area instead of crowding the centre: a hash
    // of 0.25 lands at half of the greatest distance, 0.425r, and a quarter of the area lies
    // within that. With r = 58 the sizes below run from 5.8 to about 13.9 pixels.
    const Vec2 at = Polar(c, r * 0.85f * std::sqrt(Hash01(i, seed)), Hash01(i, seed + 1) * 2 * kPi);
    const float size = r * (0.1f + 0.14f * Hash01(i, seed + 2));
    // The light disc sits a little lower and to the right; the dark one then covers all but a thin
    // crescent, which reads as a lit edge.
    canvas.Fill(Disc({at.x + size * 0.15f, at.y + size * 0.15f}, size), Lighter(base, 0.2f));
    canvas.Fill(Disc(at, size), Darker(base, 0.25f));
  }
}

void BallPatterns::Classic(Canvas& canvas, Vec2 c, float r) {
  Base(canvas, c, r, Hex(0xff4a5a));
  // The half length of 1.2r pushes the band's ends outside the disc even when tilted. The star
  // below takes the same angle to sit straight on the band.
  const Shape band = Shape::RoundRect(c, {r * 1.2f, r * 0.2f}, 0).Rotated(c, -0.45f);
  canvas.Fill(band, Hex(0xfff4e0));
  canvas.Fill(Shape::Star(c, 5, r * 0.3f, r * 0.13f, -0.45f), Hex(0xffc93c));
}

void BallPatterns::Smile(Canvas& canvas, Vec2 c, float r) {
  Base(canvas, c, r, Hex(0xffd23f));
  Toon::Face(canvas, {c.x, c.y - r * 0.08f}, r * 1.4f, true);
}

void BallPatterns::Football(Canvas& canvas, Vec2 c, float r) {
  Base(canvas, c, r, Hex(0xfbfbff));
  const float p = r * 0.3f;
  std::vector<Shape> patches{Shape::RegularPolygon(c, 5, p)};
  for (int i = 0; i < 5; ++i) {
    // Starts at the top and steps by 72 degrees. Each outer patch is turned another 36 degrees, so
    // it falls midway between two seams, and its centre at 1.02r lets the clip cut it roughly in
    // half.
    const float a = -kPi / 2 + i * 2 * kPi / 5;
    canvas.Fill(Shape::Capsule(Polar(c, p, a), Polar(c, r * 0.78f, a), 1.6f), Hex(0x9aa0b8));
    patches.push_back(
        Shape::RegularPolygon(Polar(c, r * 1.02f, a + kPi / 5), 5, p * 0.95f, a + kPi / 5 + kPi));
  }
  // Filled after the seams so that the patches cover their inner ends.
  canvas.Fill(Shape::Union(patches), Hex(0x262a3a));
}

void BallPatterns::Basketball(Canvas& canvas, Vec2 c, float r) {
  const Noise grain(7, 3.0f);
  // The shading function holds `grain` by reference, so this paint must not be kept beyond the
  // function. The same goes for the other noise objects captured this way.
  canvas.Fill(Disc(c, r + 1), Paint(Hex(0xf47b20)).Shaded([&](Vec2 q) { return grain.At(q); }, 0.08f));
  const float w = r * 0.07f;
  canvas.Fill(Shape::Capsule({c.x, c.y - r * 1.1f}, {c.x, c.y + r * 1.1f}, w * 0.5f), kInk);
  canvas.Fill(Shape::Capsule({c.x - r * 1.1f, c.y}, {c.x + r * 1.1f, c.y}, w * 0.5f), kInk);
  canvas.Fill(Shape::Ring({c.x - r * 1.35f, c.y}, r * 1.0f, w), kInk);
  canvas.Fill(Shape::Ring({c.x + r * 1.35f, c.y}, r * 1.0f, w), kInk);
}

void BallPatterns::Tennis(Canvas& canvas, Vec2 c, float r) {
  const Noise fuzz(11, 2.0f);
  canvas.Fill(Disc(c, r + 1), Paint(Hex(0xc9f03a)).Shaded([&](Vec2 q) { return fuzz.At(q); }, 0.12f));
  // Works like the basketball's side seams: 1.25r - 0.92r puts the curve 0.33r from the centre.
  canvas.Fill(Shape::Ring({c.x - r * 1.25f, c.y}, r * 0.92f, r * 0.11f), Hex(0xfdfff0));
  canvas.Fill(Shape::Ring({c.x + r * 1.25f, c.y}, r * 0.92f, r * 0.11f), Hex(0xfdfff0));
}

void BallPatterns::Beach(Canvas& canvas, Vec2 c, float r) {
  const Color colors[] = {Hex(0xff4d5e), Hex(0xfff7e8), Hex(0x3aa7ff),
                          Hex(0xffd23f), Hex(0x45d07a), Hex(0xfff7e8)};
  for (int i = 0; i < 6; ++i) {
    const float a0 = i * kPi / 3 - kPi / 2 + 0.3f, a1 = a0 + kPi / 3;
    // Six wedges of 60 degrees close the circle, so no base fill is needed. The corners at 1.5r
    // keep the straight outer edges off the ball: a chord over 30 degrees comes no nearer than
    // about 1.45r.
    canvas.Fill(Shape::Polygon(
                    {c, Polar(c, r * 1.5f, a0), Polar(c, r * 1.5f, (a0 + a1) / 2), Polar(c, r * 1.5f, a1)}),
                colors[i]);
  }
  canvas.Fill(Disc(c, r * 0.16f), Hex(0xfff7e8));
  canvas.Fill(Shape::Ring(c, r * 0.16f, 2.0f), Hex(0xc8c0d8));
}

void BallPatterns::Eight(Canvas& canvas, Vec2 c, float r) {
  Base(canvas, c, r, Hex(0x24203a));
  const Vec2 m{c.x + r * 0.08f, c.y - r * 0.06f};
  canvas.Fill(Disc(m, r * 0.45f), Hex(0xfffdf5));
  // The two rings form the digit. Their centres are 0.27r apart and their radii add up to 0.23r,
  // so the stroke width of 0.07r closes the gap between them.
  canvas.Fill(Shape::Ring({m.x, m.y - r * 0.13f}, r * 0.1f, r * 0.07f), kInk);
  canvas.Fill(Shape::Ring({m.x, m.y + r * 0.14f}, r * 0.13f, r * 0.07f), kInk);
}

void BallPatterns::Watermelon(Canvas& canvas, Vec2 c, float r) {
  Base(canvas, c, r, Hex(0x8ee06a));
  const Noise wobble(5, 12.0f);
  canvas.Fill(Field(
                  [&, c, r](Vec2 q) {
                    // The horizontal position in units of r, bent by noise and by a sine of the
                    // height so that the stripes waver.
                    const float u =
                        (q.x - c.x) / r + wobble.At(q) * 0.12f + 0.15f * std::sin((q.y - c.y) / r * 3);
                    // Negative, and so inside, where the sine is within 0.45 of zero. Without the
                    // bending, stripes lie about 0.6r apart and are about 0.18r wide. The factor
                    // 0.18r brings the field close to pixels: its slope at a stripe's middle is
                    // 0.18 × 5.2, about 0.94 per pixel.
                    return (std::abs(std::sin(u * 5.2f)) - 0.45f) * r * 0.18f;
                  },
                  c, r),
              Hex(0x2f8f3a));
}

void BallPatterns::Orange(Canvas& canvas, Vec2 c, float r) {
  const Noise dimples(13, 2.5f);
  canvas.Fill(Disc(c, r + 1), Paint(Hex(0xff9a1f)).Shaded([&](Vec2 q) { return dimples.At(q); }, 0.1f));
  const Vec2 top{c.x + r * 0.05f, c.y - r * 0.78f};
  // Leaf and stem turn around the same point by the same angle, so they stay joined at `top`; the
  // small disc drawn last covers the joint.
  canvas.Fill(Shape::Ellipse({top.x + r * 0.28f, top.y + r * 0.05f}, r * 0.3f, r * 0.13f).Rotated(top, -0.4f),
              Hex(0x3cb44b));
  canvas.Fill(Shape::Capsule(top, {top.x + r * 0.45f, top.y - r * 0.1f}, 1.2f).Rotated(top, -0.4f),
              Hex(0x1f7a30));
  canvas.Fill(Disc(top, r * 0.07f), Hex(0x6b4a2b));
}

void BallPatterns::Kiwi(Canvas& canvas, Vec2 c, float r) {
  Base(canvas, c, r, Hex(0x8a6a3a));
  // Stops at 0.86r, which leaves the brown base showing as the skin.
  canvas.Fill(Disc(c, r * 0.86f),
              Paint::Radial(c, r * 0.86f, {{0, Hex(0xe9f7b0)}, {0.35f, Hex(0x9fd84a)}, {1, Hex(0x5fb030)}}));
  canvas.Fill(Shape::Ellipse(c, r * 0.24f, r * 0.18f), Hex(0xf8ffe0));
  for (int i = 0; i < 14; ++i) {
    const float a = i * 2 * kPi / 14;
    const Vec2 at = Polar(c, r * 0.38f, a);
    canvas.Fill(Shape::Ellipse(at, r * 0.07f, r * 0.035f).Rotated(at, a), Hex(0x1e1a14));
  }
  for (int i = 0; i < 28; ++i) {
    // There are twice as many rays as seeds, so every second ray runs through a seed. They are
    // drawn over the seeds, at 0.4 opacity.
    const float a = i * 2 * kPi / 28;
    canvas.Fill(Shape::Capsule(Polar(c, r * 0.3f, a), Polar(c, r * 0.78f, a), 0.7f), Hex(0xe9f7b0, 0.4f));
  }
}

void BallPatterns::Earth(Canvas& canvas, Vec2 c, float r) {
  canvas.Fill(Disc(c, r + 1), Paint::Linear({c.x, c.y - r}, {c.x, c.y + r}, Hex(0x4fc3ff), Hex(0x1e6fd9)));
  const Noise land(21, 26.0f);
  // Land is where the noise exceeds 0.12. The darker green below uses the same noise with the
  // higher limit 0.32, so it always lies within the land. The factor 40 stretches the small noise
  // values towards a pixel scale.
  canvas.Fill(Field([&](Vec2 q) { return (0.12f - land.Fractal(q, 3)) * 40.0f; }, c, r), Hex(0x4cc75a));
  canvas.Fill(Field([&](Vec2 q) { return (0.32f - land.Fractal(q, 3)) * 40.0f; }, c, r), Hex(0x2f9e44));
  canvas.Fill(Shape::Ellipse({c.x, c.y - r * 0.95f}, r * 0.5f, r * 0.16f), Hex(0xf4fbff));
  const Noise clouds(4, 10.0f);
  canvas.Fill(Field(
                  [&](Vec2 q) {
                    // Scaling x down and y up before the lookup stretches the noise sideways and
                    // flattens it, which turns blobs into bands of cloud.
                    return (0.35f - clouds.Fractal({q.x * 0.6f, q.y * 1.6f}, 3)) * 30.0f;
                  },
                  c, r),
              Color{1, 1, 1, 0.7f});
}

void BallPatterns::Mars(Canvas& canvas, Vec2 c, float r) {
  const Noise dust(17, 14.0f);
  canvas.Fill(Disc(c, r + 1), Paint(Hex(0xe8643c)).Shaded([&](Vec2 q) { return dust.Fractal(q, 3); }, 0.3f));
  Craters(canvas, c, r, Hex(0xd9552f), 3, 6);
  // The polar cap comes after the craters and hides those beneath it.
  canvas.Fill(Shape::Ellipse({c.x - r * 0.1f, c.y - r * 0.98f}, r * 0.45f, r * 0.16f), Hex(0xfff4ea));
}

void BallPatterns::Moon(Canvas& canvas, Vec2 c, float r) {
  const Noise dust(19, 10.0f);
  canvas.Fill(Disc(c, r + 1), Paint(Hex(0xc8cbe0)).Shaded([&](Vec2 q) { return dust.Fractal(q, 3); }, 0.18f));
  // Seed 9 makes the craters read hash seeds 9 to 11, while Mars uses 3 to 5, so the two layouts
  // differ.
  Craters(canvas, c, r, Hex(0xb4b8d2), 9, 9);
}

void BallPatterns::Sun(Canvas& canvas, Vec2 c, float r) {
  canvas.Fill(Disc(c, r + 1),
              Paint::Radial(c, r, {{0, Hex(0xfff36b)}, {0.7f, Hex(0xffb020)}, {1, Hex(0xff7a1a)}}));
  canvas.Fill(Shape::Star(c, 12, r * 0.95f, r * 0.72f).Outline(r * 0.05f), Hex(0xfff7a0, 0.7f));
  const float y = c.y - r * 0.12f;
  for (float side : {-1.0f, 1.0f}) {
    canvas.Fill(Shape::RoundRect({c.x + side * r * 0.3f, y}, {r * 0.24f, r * 0.15f}, r * 0.12f), kInk);
    canvas.Fill(Shape::Ellipse({c.x + side * r * 0.3f - r * 0.08f, y - r * 0.05f}, r * 0.07f, r * 0.04f),
                Color{1, 1, 1, 0.8f});
  }
  canvas.Fill(Shape::Capsule({c.x - r * 0.1f, y - r * 0.05f}, {c.x + r * 0.1f, y - r * 0.05f}, r * 0.03f),
              kInk);
  // The mouth is what remains of an ellipse after a wider one, 0.08r higher, is cut away: a
  // crescent 0.08r thick in the middle that tapers to the sides.
  canvas.Fill(Shape::Ellipse({c.x, c.y + r * 0.35f}, r * 0.2f, r * 0.1f)
                  .Minus(Shape::Ellipse({c.x, c.y + r * 0.27f}, r * 0.24f, r * 0.1f)),
              kInk);
}

void BallPatterns::Panda(Canvas& canvas, Vec2 c, float r) {
  Base(canvas, c, r, Hex(0xfbfbff));
  for (float side : {-1.0f, 1.0f}) {
    // The ear centres lie about 1.08r from the middle, outside the ball, so only their inner parts
    // survive the clip. Multiplying by `side` mirrors each feature.
    canvas.Fill(Disc({c.x + side * r * 0.72f, c.y - r * 0.8f}, r * 0.34f), kInk);
    const Vec2 e{c.x + side * r * 0.34f, c.y - r * 0.02f};
    canvas.Fill(Shape::Ellipse(e, r * 0.2f, r * 0.27f).Rotated(e, side * 0.6f), kInk);
    canvas.Fill(Disc({e.x + side * r * 0.03f, e.y - r * 0.04f}, r * 0.08f), Color::White());
    canvas.Fill(Disc({e.x + side * r * 0.04f, e.y - r * 0.03f}, r * 0.04f), kInk);
  }
  canvas.Fill(Shape::Ellipse({c.x, c.y + r * 0.26f}, r * 0.12f, r * 0.08f), kInk);
  // The clip box starts at 0.37r, just below the ring's centre at 0.36r, so only the lower arc is
  // left. This arc and the next meet on the middle line, as centre offset and radius are both
  // 0.07r.
  canvas.Fill(Shape::Ring({c.x - r * 0.07f, c.y + r * 0.36f}, r * 0.07f, 2.2f)
                  .Clipped(Shape::RoundRect({c.x, c.y + r * 0.5f}, {r, r * 0.13f}, 0)),
              kInk);
  canvas.Fill(Shape::Ring({c.x + r * 0.07f, c.y + r * 0.36f}, r * 0.07f, 2.2f)
                  .Clipped(Shape::RoundRect({c.x, c.y + r * 0.5f}, {r, r * 0.13f}, 0)),
              kInk);
}

void BallPatterns::Frog(Canvas& canvas, Vec2 c, float r) {
  Base(canvas, c, r, Hex(0x5ed14f));
  canvas.Fill(Shape::Ellipse({c.x, c.y + r * 0.7f}, r * 0.8f, r * 0.5f), Hex(0xb8f07a));
  for (float side : {-1.0f, 1.0f}) {
    const Vec2 e{c.x + side * r * 0.42f, c.y - r * 0.52f};
    canvas.Fill(Disc(e, r * 0.34f), Hex(0x3fae3a));
    canvas.Fill(Disc(e, r * 0.25f), Color::White());
    canvas.Fill(Disc({e.x, e.y + r * 0.03f}, r * 0.13f), kInk);
    // The highlight's offset is not multiplied by `side`: both eyes catch the light from the upper
    // left.
    canvas.Fill(Disc({e.x - r * 0.05f, e.y - r * 0.03f}, r * 0.05f), Color::White());
    canvas.Fill(Shape::Ellipse({c.x + side * r * 0.55f, c.y + r * 0.12f}, r * 0.13f, r * 0.07f),
                Hex(0xff7a9a, 0.7f));
  }
  std::vector<Vec2> mouth;
  for (int i = 0; i <= 16; ++i) {
    // Seventeen points along an arc from -1.1 to 1.1 radians. At t = 0 the cosine is 1 and the
    // mouth is lowest, 0.22r below the centre; at the ends it rises to about 0.11r, which makes a
    // smile.
    const float t = -1.1f + 2.2f * i / 16.0f;
    mouth.push_back({c.x + std::sin(t) * r * 0.5f, c.y + r * 0.02f + std::cos(t) * r * 0.2f});
  }
  canvas.Fill(Shape::Polyline(mouth, r * 0.07f), kInk);
}

void BallPatterns::Donut(Canvas& canvas, Vec2 c, float r) {
  Base(canvas, c, r, Hex(0xe0a25a));
  const Noise drip(8, 9.0f);
  canvas.Fill(Field(
                  [&, c, r](Vec2 q) {
                    const float a = std::atan2(q.y - c.y, q.x - c.x);
                    // Distance from the centre minus a wavy icing radius near 0.8r. The angle's
                    // factor must stay a whole number (7 lobes), or the edge would jump where
                    // atan2 wraps from pi to -pi.
                    return (q - c).Length() - r * (0.8f + 0.07f * std::sin(a * 7) + 0.04f * drip.At(q));
                  },
                  c, r),
              Hex(0xff7eb6));
  const Color sprinkles[] = {Hex(0xfff36b), Hex(0x5fd3ff), Hex(0xffffff), Hex(0x7cf08a), Hex(0xb57cff)};
  for (unsigned i = 0; i < 22; ++i) {
    const Vec2 at = Polar(c, r * (0.38f + 0.36f * Hash01(i, 4)), Hash01(i, 5) * 2 * kPi);
    // Half a turn is enough, because a sprinkle looks the same from either end. The offset d is
    // half its length, so it is centred on `at`.
    const float a = Hash01(i, 6) * kPi;
    const Vec2 d{std::cos(a) * r * 0.06f, std::sin(a) * r * 0.06f};
    canvas.Fill(Shape::Capsule(at - d, at + d, r * 0.03f), sprinkles[i % 5]);
  }
  // The hole is painted, not cut out, and comes after the icing so that its edge stays clean.
  canvas.Fill(Disc(c, r * 0.27f), Hex(0xc9823e));
  canvas.Fill(Disc(c, r * 0.2f), Paint::Radial(c, r * 0.2f, Hex(0x7a4a22), Hex(0xa8692f)));
}

void BallPatterns::Cookie(Canvas& canvas, Vec2 c, float r) {
  const Noise bake(23, 6.0f);
  canvas.Fill(Disc(c, r + 1), Paint(Hex(0xd9a05b)).Shaded([&](Vec2 q) { return bake.Fractal(q, 3); }, 0.22f));
  for (unsigned i = 0; i < 11; ++i) {
    // Uses the same square root as the craters to scatter the chips evenly, out to 0.82r.
    const Vec2 at = Polar(c, r * 0.82f * std::sqrt(Hash01(i, 8)), Hash01(i, 9) * 2 * kPi);
    const float s = r * (0.09f + 0.05f * Hash01(i, 10));
    canvas.Fill(Shape::RegularPolygon(at, 5, s, Hash01(i, 11) * 3).Grown(1.5f), Hex(0x5a3220));
    canvas.Fill(Disc({at.x - s * 0.3f, at.y - s * 0.3f}, s * 0.3f), Hex(0x8a5a3a));
  }
}

void BallPatterns::Ladybug(Canvas& canvas, Vec2 c, float r) {
  Base(canvas, c, r, Hex(0xff3b3b));
  canvas.Fill(Shape::Capsule({c.x, c.y - r}, {c.x, c.y + r}, r * 0.035f), kInk);
  // Spot positions are fractions of r from the centre, listed as mirrored pairs.
  for (Vec2 s : {Vec2{-0.45f, 0.0f}, Vec2{0.45f, 0.0f}, Vec2{-0.3f, 0.5f}, Vec2{0.3f, 0.5f},
                 Vec2{-0.6f, -0.4f}, Vec2{0.6f, -0.4f}, Vec2{-0.7f, 0.35f}, Vec2{0.7f, 0.35f}}) {
    canvas.Fill(Disc({c.x + s.x * r, c.y + s.y * r}, r * 0.14f), kInk);
  }
  // The head follows the wing line and the spots, so it covers the line's upper end.
  canvas.Fill(Shape::Ellipse({c.x, c.y - r * 0.92f}, r * 0.62f, r * 0.42f), kInk);
  for (float side : {-1.0f, 1.0f}) {
    canvas.Fill(Disc({c.x + side * r * 0.24f, c.y - r * 0.72f}, r * 0.1f), Color::White());
    canvas.Fill(Disc({c.x + side * r * 0.22f, c.y - r * 0.7f}, r * 0.05f), kInk);
  }
}

void BallPatterns::Eyeball(Canvas& canvas, Vec2 c, float r) {
  canvas.Fill(Disc(c, r + 1), Paint::Radial(c, r, Hex(0xffffff), Hex(0xf0dde6)));
  for (unsigned i = 0; i < 7; ++i) {
    const float a = Hash01(i, 30) * 2 * kPi;
    std::vector<Vec2> vein{Polar(c, r, a)};
    // Each vein runs inwards from the rim in four steps of 0.12r, down to 0.52r, and strays up to
    // 0.15 radians from its angle. The index i * 5 + k is different for every point, so no two
    // share a hash input.
    for (int k = 1; k <= 4; ++k)
      vein.push_back(Polar(c, r * (1 - k * 0.12f), a + (Hash01(i * 5 + k, 31) - 0.5f) * 0.3f));
    canvas.Fill(Shape::Polyline(vein, 1.3f), Hex(0xe0455a, 0.7f));
  }
  // The iris sits off centre to give the eye a direction. The parts below are placed from this
  // point, so moving it moves them together.
  const Vec2 iris{c.x + r * 0.12f, c.y + r * 0.05f};
  canvas.Fill(
      Disc(iris, r * 0.46f),
      Paint::Radial(iris, r * 0.46f, {{0, Hex(0x8ff0ff)}, {0.6f, Hex(0x2a9df4)}, {1, Hex(0x1a4fa8)}}));
  for (int i = 0; i < 16; ++i) {
    const float a = i * 2 * kPi / 16;
    canvas.Fill(Shape::Capsule(Polar(iris, r * 0.24f, a), Polar(iris, r * 0.42f, a), 0.8f),
                Hex(0xd8fbff, 0.5f));
  }
  canvas.Fill(Disc(iris, r * 0.22f), Hex(0x120c1e));
  canvas.Fill(Disc({iris.x - r * 0.12f, iris.y - r * 0.14f}, r * 0.09f), Color::White());
}

void BallPatterns::Galaxy(Canvas& canvas, Vec2 c, float r) {
  const Noise swirl(31, 18.0f);
  canvas.Fill(Disc(c, r + 1), Paint(Paint::Function([&, c, r](Vec2 q) {
                const Vec2 d = q - c;
                // Adding up to 3 radians with distance winds the arms into a spiral. The factor 2
                // below makes two arms and, being whole, hides the wrap of atan2.
                const float a = std::atan2(d.y, d.x) + d.Length() / r * 3.0f;
                const float arm = 0.5f + 0.5f * std::sin(a * 2 + swirl.At(q) * 1.5f);
                // The pink weight is the squared arm strength times the closeness to the centre,
                // so pink fills the core and has faded out at the rim.
                return Mix(Mix(Hex(0x1a0f4a), Hex(0x7a3cff), arm), Hex(0xff6ad5),
                           arm * arm * (1 - d.Length() / r));
              })));
  for (unsigned i = 0; i < 24; ++i) {
    const Vec2 at = Polar(c, r * std::sqrt(Hash01(i, 40)), Hash01(i, 41) * 2 * kPi);
    const float s = 0.8f + 2.2f * Hash01(i, 42);
    // Indices 0, 6, 12 and 18 become four-pointed stars; the other twenty are dots.
    canvas.Fill(i % 6 == 0 ? Shape::Star(at, 4, s * 2.2f, s * 0.6f) : Disc(at, s * 0.6f), Hex(0xfff8e0));
  }
}

void BallPatterns::Disco(Canvas& canvas, Vec2 c, float r) {
  Base(canvas, c, r, Hex(0x6a6f8a));
  const float tile = r * 0.2f;
  // Thirteen tiles each way reach 1.2r, past the rim. A tile's half size is 0.42 of the step, so
  // the base colour shows through as grooves.
  for (int y = -6; y <= 6; ++y) {
    for (int x = -6; x <= 6; ++x) {
      const Vec2 at{c.x + x * tile, c.y + y * tile};
      // Adding 8 keeps both numbers positive before the unsigned cast, and since x + 8 is at most
      // 14, rows 20 apart give every tile its own index.
      const float shine = Hash01(static_cast<unsigned>((y + 8) * 20 + x + 8), 50);
      // The fade goes from full strength at the centre to 0.375 at the rim, so tiles look duller
      // towards the edge.
      canvas.Fill(Shape::RoundRect(at, {tile * 0.42f, tile * 0.42f}, 1.5f),
                  Mix(Hex(0xaab2d0), Hex(0xffffff), shine * (1 - (at - c).Length() / (1.6f * r))));
      if (shine > 0.88f) canvas.Fill(Shape::Star(at, 4, tile * 0.8f, tile * 0.14f), Hex(0xfffbe0));
    }
  }
}

void BallPatterns::Lava(Canvas& canvas, Vec2 c, float r) {
  Base(canvas, c, r, Hex(0x3a2230));
  const Noise crack(37, 20.0f);
  // The absolute value turns the noise's zero crossings into thin cracks. The next fill widens the
  // limit from 0.08 to 0.2 with a faint colour, giving a glow around the same cracks.
  canvas.Fill(Field([&](Vec2 q) { return (std::abs(crack.Fractal(q, 3)) - 0.08f) * 60.0f; }, c, r),
              Paint::Radial(c, r, Hex(0xfff06a), Hex(0xff4a1a)));
  canvas.Fill(Field([&](Vec2 q) { return (std::abs(crack.Fractal(q, 3)) - 0.2f) * 60.0f; }, c, r),
              Hex(0xff6a20, 0.35f));
}

void BallPatterns::Mint(Canvas& canvas, Vec2 c, float r) {
  Base(canvas, c, r, Hex(0xfffafa));
  canvas.Fill(Field(
                  [c, r](Vec2 q) {
                    const Vec2 d = q - c;
                    const float a = std::atan2(d.y, d.x) + d.Length() / r * 2.2f;
                    // Negative for half of each wave, so the factor 4 gives four red stripes with
                    // white between them, twisted by 2.2 radians from centre to rim.
                    return std::sin(a * 4) * r * 0.16f;
                  },
                  c, r),
              Hex(0xf03a4a));
  // Covers the point where the stripes would meet in a tangle.
  canvas.Fill(Disc(c, r * 0.14f), Hex(0xfffafa));
}

void BallPatterns::Rainbow(Canvas& canvas, Vec2 c, float r) {
  const Color bands[] = {Hex(0xff4a5a), Hex(0xff9a2e), Hex(0xffe03c),
                         Hex(0x5ed36a), Hex(0x3aa7ff), Hex(0x9a5cff)};
  for (int i = 0; i < 6; ++i) {
    const float y = c.y - r + (i + 0.5f) * r / 3;
    // Bands are r / 3 apart, and the extra 0.6 pixels on each half height make neighbours overlap,
    // so no gap shows between them. All turn around the ball's centre, which keeps them parallel,
    // and together they cover the disc without a base.
    canvas.Fill(Shape::RoundRect({c.x, y}, {r * 1.5f, r / 6 + 0.6f}, 0).Rotated(c, -0.35f), bands[i]);
  }
  canvas.Fill(
      Shape::Union({Disc({c.x - r * 0.25f, c.y + r * 0.25f}, r * 0.26f),
                    Disc({c.x + r * 0.1f, c.y + r * 0.15f}, r * 0.32f),
                    Disc({c.x + r * 0.45f, c.y + r * 0.3f}, r * 0.22f),
                    Shape::RoundRect({c.x + r * 0.1f, c.y + r * 0.42f}, {r * 0.55f, r * 0.12f}, r * 0.12f)}),
      Hex(0xffffff));
}

}  // namespace inkroll::art
