#pragma once

#include "scenes/art/Canvas.h"

namespace inkroll::art {

// The game's one look, in a few strokes: a soft drop shadow, a dark outline tinted from
// the fill, a top-lit gradient and a glossy highlight. Every object and control is drawn
// with these so that the whole game reads as one style.
class Toon {
 public:
  struct Style {
    float outline = 4.0f;  // pixels; 0 for none
    float shadow = 0.0f;   // drop distance in pixels; 0 for none
    float gloss = 0.35f;   // highlight opacity; 0 for none
    float shade = 0.28f;   // how much darker the lower part is
  };

  // Outline, gradient body and gloss of one shape in one colour.
  static void Body(Canvas& canvas, const Shape& shape, Color base, const Style& style);
  static void Body(Canvas& canvas, const Shape& shape, Color base) { Body(canvas, shape, base, Style{}); }
  // Only the dark rim, drawn before the fills it surrounds.
  static void Rim(Canvas& canvas, const Shape& shape, Color base, float width);
  // The white highlight in the upper part of a shape.
  static void Gloss(Canvas& canvas, const Shape& shape, float opacity);
  // Round-shaded sphere lighting over whatever is already drawn inside the circle.
  static void SphereShade(Canvas& canvas, Vec2 centre, float radius, float strength);
  // Two friendly eyes and an optional smile, centred at `at`, `size` the face width.
  static void Face(Canvas& canvas, Vec2 at, float size, bool smile);
  static void AngryFace(Canvas& canvas, Vec2 at, float size);

  static Color OutlineOf(Color base) { return Darker(base, 0.62f); }
};

}  // namespace inkroll::art
