/*
 * Gives shapes a shared cartoon look by stacking plain fills: a shadow, a dark rim, a shaded body
 * and a shine. Body runs the whole stack and uses Rim and Gloss, which callers may also use alone
 * around a fill of their own. SphereShade and the two faces add translucent or solid details over
 * something already painted, so they come after it. Nothing is stored between calls; the result
 * depends only on the order of drawing.
 */
#include "scenes/art/Toon.h"

#include <algorithm>
#include <cmath>

namespace inkroll::art {

void Toon::Rim(Canvas& canvas, const Shape& shape, Color base, float width) {
  // Fills the whole enlarged shape and not just a band, so the body has to be painted afterwards
  // to leave only the border visible.
  if (width > 0) canvas.Fill(shape.Grown(width), OutlineOf(base));
}

void Toon::Body(Canvas& canvas, const Shape& shape, Color base, const Style& style) {
  const Box& b = shape.bounds;
  if (style.shadow > 0) {
    // The shadow is cast by the shape with its outline, so it matches the silhouette that the rim
    // will paint over it.
    canvas.Shadow(shape.Grown(style.outline), {0, style.shadow}, style.shadow,
                  Color{0.08f, 0.04f, 0.2f, 0.35f});
  }
  Rim(canvas, shape, base, style.outline);
  // Runs down the height of the bounding box, with the plain base colour at 55 percent: for a box
  // 100 high, 55 pixels from the top.
  canvas.Fill(shape,
              Paint::Linear({b.minX, b.minY}, {b.minX, b.maxY},
                            {{0, Lighter(base, 0.18f)}, {0.55f, base}, {1, Darker(base, style.shade)}}));
  if (style.gloss > 0) Gloss(canvas, shape, style.gloss);
}

void Toon::Gloss(Canvas& canvas, const Shape& shape, float opacity) {
  const Box& b = shape.bounds;
  const float w = b.maxX - b.minX, h = b.maxY - b.minY;
  // The shine covers 6 to 38 percent of the height and fades out by 40. The shrunken clip keeps it
  // off the edge. The bounds need a width and a height above zero, since Ellipse asserts positive
  // radii.
  const Shape shine = Shape::Ellipse({b.minX + w * 0.5f, b.minY + h * 0.22f}, w * 0.42f, h * 0.16f)
                          .Clipped(shape.Grown(-std::min(w, h) * 0.06f));
  canvas.Fill(shine,
              Paint::Linear({0, b.minY}, {0, b.minY + h * 0.4f}, Color{1, 1, 1, opacity}, Color{1, 1, 1, 0}));
}

void Toon::SphereShade(Canvas& canvas, Vec2 c, float r, float strength) {
  const Shape ball = Shape::Circle(c, r);
  // The light sits up and to the left. The farthest edge of the ball is about 1.53 r from it,
  // inside the gradient's 1.6 r, so the dark stops gather at the lower right.
  canvas.Fill(ball, Paint::Radial({c.x - r * 0.35f, c.y - r * 0.4f}, r * 1.6f,
                                  {{0, Color{1, 1, 1, 0.18f * strength}},
                                   {0.45f, Color{1, 1, 1, 0}},
                                   {0.8f, Color{0.1f, 0.05f, 0.25f, 0.22f * strength}},
                                   {1, Color{0.1f, 0.05f, 0.25f, 0.45f * strength}}}));
  const Shape shine = Shape::Ellipse({c.x - r * 0.3f, c.y - r * 0.5f}, r * 0.36f, r * 0.2f)
                          .Rotated({c.x - r * 0.3f, c.y - r * 0.5f}, -0.5f);
  canvas.Fill(shine, Color{1, 1, 1, 0.55f * strength});
  canvas.Fill(Shape::Circle({c.x - r * 0.62f, c.y - r * 0.12f}, r * 0.07f), Color{1, 1, 1, 0.5f * strength});
}

// `at` is the point between the eyes, at their height. Without the smile only the eyes are drawn,
// with no mouth or cheeks.
void Toon::Face(Canvas& canvas, Vec2 at, float size, bool smile) {
  const Color ink = Hex(0x2a1840);
  const float eye = size * 0.13f;
  for (float side : {-1.0f, 1.0f}) {
    const Vec2 e{at.x + side * size * 0.22f, at.y};
    canvas.Fill(Shape::Ellipse(e, eye * 0.8f, eye), ink);
    canvas.Fill(Shape::Circle({e.x - eye * 0.25f, e.y - eye * 0.4f}, eye * 0.35f), Color::White());
  }
  if (smile) {
    std::vector<Vec2> arc;
    for (int i = 0; i <= 12; ++i) {
      const float t = -0.9f + 1.8f * i / 12.0f;
      // For size 100 the middle of the mouth is 28 below the eyes and its ends about 23.5, so the
      // corners turn up.
      arc.push_back({at.x + std::sin(t) * size * 0.2f, at.y + size * 0.16f + std::cos(t) * size * 0.12f});
    }
    canvas.Fill(Shape::Polyline(arc, size * 0.07f), ink);
    for (float side : {-1.0f, 1.0f}) {
      canvas.Fill(
          Shape::Ellipse({at.x + side * size * 0.38f, at.y + size * 0.16f}, size * 0.09f, size * 0.055f),
          Color{1.0f, 0.35f, 0.45f, 0.55f});
    }
  }
}

void Toon::AngryFace(Canvas& canvas, Vec2 at, float size) {
  const Color ink = Hex(0x2a1840);
  const float eye = size * 0.12f;
  for (float side : {-1.0f, 1.0f}) {
    const Vec2 e{at.x + side * size * 0.22f, at.y};
    canvas.Fill(Shape::Circle(e, eye * 1.25f), Color::White());
    // The pupils shift against `side`, towards the nose, and slightly down.
    canvas.Fill(Shape::Circle({e.x - side * eye * 0.25f, e.y + eye * 0.2f}, eye * 0.7f), ink);
    // Brows low at the nose and high outside: a frown, not a worry.
    canvas.Fill(Shape::Capsule({e.x - side * eye * 1.3f, e.y - eye * 0.75f},
                               {e.x + side * eye * 1.3f, e.y - eye * 1.75f}, size * 0.055f),
                ink);
  }
  std::vector<Vec2> frown;
  for (int i = 0; i <= 10; ++i) {
    const float t = -0.8f + 1.6f * i / 10.0f;
    // Subtracting the cosine flips the curve: for size 100 the middle is 26 below the eyes and the
    // ends about 28.4, so the corners turn down.
    frown.push_back({at.x + std::sin(t) * size * 0.16f, at.y + size * 0.34f - std::cos(t) * size * 0.08f});
  }
  canvas.Fill(Shape::Polyline(frown, size * 0.06f), ink);
}

}  // namespace inkroll::art
