/*
 * Builds fill colours as functions of position, so gradients and textures can be layered by
 * wrapping one function in another. Gradients turn a point into a number t and hand it to Sample,
 * which blends neighbouring stops.
 */
#include "scenes/art/Paint.h"

#include <algorithm>
#include <cassert>

namespace inkroll::art {

Paint::Paint(Color solid) : f_([solid](Vec2) { return solid; }) {}

// Stops must be in ascending order. Values beyond either end take the end colour; with stops at
// 0.6 and 1, t = 0.7 mixes a quarter of the second.
Color Paint::Sample(const std::vector<ColorStop>& stops, float t) {
  assert(!stops.empty() && "a gradient needs a stop");
  if (t <= stops.front().at) return stops.front().color;
  for (std::size_t i = 1; i < stops.size(); ++i) {
    if (t <= stops[i].at) {
      const float span = stops[i].at - stops[i - 1].at;
      return Mix(stops[i - 1].color, stops[i].color, span > 0 ? (t - stops[i - 1].at) / span : 1.0f);
    }
  }
  return stops.back().color;
}

Paint Paint::Linear(Vec2 from, Vec2 to, std::vector<ColorStop> stops) {
  const Vec2 axis = to - from;
  // The lower limit avoids division by zero when both points coincide.
  const float len2 = std::max(axis.SqrLength(), 1e-6f);
  return Paint(Function([from, axis, len2, stops = std::move(stops)](Vec2 p) {
    return Sample(stops, Vec2::Dot(p - from, axis) / len2);
  }));
}

Paint Paint::Radial(Vec2 centre, float radius, std::vector<ColorStop> stops) {
  return Paint(Function([centre, radius, stops = std::move(stops)](Vec2 p) {
    return Sample(stops, (p - centre).Length() / std::max(radius, 1e-6f));
  }));
}

Paint Paint::Shaded(std::function<float(Vec2)> field, float amount) const {
  // Copies the base function, so the new paint doesn't depend on this object's lifetime.
  return Paint(Function([base = f_, field = std::move(field), amount](Vec2 p) {
    const Color c = base(p);
    const float v = std::clamp(field(p), -1.0f, 1.0f) * amount;
    return v >= 0 ? Lighter(c, v) : Darker(c, -v);
  }));
}

Color Hex(unsigned rgb, float alpha) {
  return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
}

Color Mix(Color a, Color b, float t) {
  return Color::Lerp(a, b, std::clamp(t, 0.0f, 1.0f));
}

Color Lighter(Color c, float amount) {
  // The target takes over the colour's own alpha, so lightening leaves transparency unchanged.
  return Mix(c, Color{1, 1, 1, c.a}, amount);
}

Color Darker(Color c, float amount) {
  // Darken towards a deep blue-violet rather than black: shadows in bright art keep colour.
  return Mix(c, Color{0.10f, 0.06f, 0.22f, c.a}, amount);
}

}  // namespace inkroll::art
