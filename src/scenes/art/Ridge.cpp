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
  std::vector<float> heights(count);
  for (std::size_t i = 0; i < count; ++i) {
    const float x = i * kStep;
    float h = base_;
    for (const Wave& w : waves_)
      h += w.amplitude * std::sin(2 * std::numbers::pi_v<float> * w.cycles / width_ * x + w.phase);
    heights[i] = h;
  }
  heights_ = std::make_shared<const std::vector<float>>(std::move(heights));
}

float Ridge::HeightAt(float x) const {
  // Linear between table entries, wrapping over the tile's width.
  const std::vector<float>& table = *heights_;
  const float u = x / kStep;
  const float fl = std::floor(u);
  const auto n = static_cast<long>(table.size());
  const long i = ((static_cast<long>(fl) % n) + n) % n;
  const float t = u - fl;
  return table[static_cast<std::size_t>(i)] * (1 - t) + table[static_cast<std::size_t>((i + 1) % n)] * t;
}

Shape Ridge::Below(float bottom) const {
  float top = base_, steepest = 0;
  for (const Wave& w : waves_) {
    top -= std::abs(w.amplitude);
    steepest += std::abs(w.amplitude) * 2 * std::numbers::pi_v<float> * w.cycles / width_;
  }
  // The height gap divided by the steepest slope's factor never changes faster than the
  // position, so the canvas may skip whole blocks by it; on gentle stretches the edge is
  // only a little softer than the exact distance would make it.
  const float norm = 1.0f / std::sqrt(1.0f + steepest * steepest);
  return {[r = *this, norm](Vec2 p) { return (r.HeightAt(p.x) - p.y) * norm; }, Box{0, top, width_, bottom}};
}

}  // namespace inkroll::art
