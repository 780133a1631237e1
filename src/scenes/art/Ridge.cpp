#include "scenes/art/Ridge.h"

#include <cmath>
#include <numbers>

namespace inkroll::art {

namespace {
constexpr float kStep = 0.5f;  // pixels between table entries
}

Ridge::Ridge(float width, float base, std::initializer_list<Wave> waves)
    : width_(width), base_(base), waves_(waves) {
  const auto count = static_cast<std::size_t>(width / kStep);
  std::vector<float> heights(count), slopes(count);
  for (std::size_t i = 0; i < count; ++i) {
    const float x = i * kStep;
    float h = base_, s = 0;
    for (const Wave& w : waves_) {
      const float k = 2 * std::numbers::pi_v<float> * w.cycles / width_;
      h += w.amplitude * std::sin(k * x + w.phase);
      s += w.amplitude * k * std::cos(k * x + w.phase);
    }
    heights[i] = h;
    slopes[i] = s;
  }
  heights_ = std::make_shared<const std::vector<float>>(std::move(heights));
  slopes_ = std::make_shared<const std::vector<float>>(std::move(slopes));
}

float Ridge::Sample(const std::vector<float>& table, float x) const {
  const float u = x / kStep;
  const float fl = std::floor(u);
  const auto n = static_cast<long>(table.size());
  const long i = ((static_cast<long>(fl) % n) + n) % n;
  const float t = u - fl;
  return table[static_cast<std::size_t>(i)] * (1 - t) + table[static_cast<std::size_t>((i + 1) % n)] * t;
}

float Ridge::HeightAt(float x) const {
  return Sample(*heights_, x);
}

float Ridge::SlopeAt(float x) const {
  return Sample(*slopes_, x);
}

Shape Ridge::Below(float bottom) const {
  float top = base_;
  for (const Wave& w : waves_) top -= std::abs(w.amplitude);
  Shape shape = Shape::Below([r = *this](float x) { return r.HeightAt(x); },
                             [r = *this](float x) { return r.SlopeAt(x); }, Box{0, top, width_, bottom});
  // Steep, fine waves bend the distance too much to skip pixel blocks safely.
  float steepest = 0;
  for (const Wave& w : waves_)
    steepest += std::abs(w.amplitude) * 2 * std::numbers::pi_v<float> * w.cycles / width_;
  shape.exact = steepest < 0.6f;
  return shape;
}

}  // namespace inkroll::art
