#pragma once

#include <functional>
#include <vector>

#include "platform/engine/core/Color.h"
#include "platform/engine/core/Vec2.h"

namespace inkroll::art {

using engine::Color;
using engine::Vec2;

struct ColorStop {
  float at;  // 0 to 1 along the gradient
  Color color;
};

// The colour a shape is filled with, as a function of the pixel position.
class Paint {
 public:
  using Function = std::function<Color(Vec2)>;

  Paint(Color solid);  // implicit: a plain colour is the common case
  explicit Paint(Function f) : f_(std::move(f)) {}

  Color operator()(Vec2 p) const { return f_(p); }

  static Paint Linear(Vec2 from, Vec2 to, std::vector<ColorStop> stops);
  static Paint Linear(Vec2 from, Vec2 to, Color a, Color b) { return Linear(from, to, {{0, a}, {1, b}}); }
  static Paint Radial(Vec2 centre, float radius, std::vector<ColorStop> stops);
  static Paint Radial(Vec2 centre, float radius, Color a, Color b) {
    return Radial(centre, radius, {{0, a}, {1, b}});
  }
  // Brightens or darkens this paint by `amount` × field(p), the field in −1..1: how
  // grain, speckles and stripes are laid over a gradient.
  Paint Shaded(std::function<float(Vec2)> field, float amount) const;

  static Color Sample(const std::vector<ColorStop>& stops, float t);

 private:
  Function f_;
};

// Colour helpers the art uses everywhere; `amount` 0 to 1.
Color Hex(unsigned rgb, float alpha = 1.0f);
Color Lighter(Color c, float amount);
Color Darker(Color c, float amount);
Color Mix(Color a, Color b, float t);

}  // namespace inkroll::art
