/*
 * Keeps colour keys sorted by time, which lets Evaluate find the pair around a time by binary
 * search and blend them.
 */
#include "platform/engine/render/Gradient.h"

#include <algorithm>

namespace engine {

Gradient::Gradient(std::vector<Key> keys) {
  SetKeys(std::move(keys));
}

void Gradient::SetKeys(std::vector<Key> keys) {
  // Stable, so keys sharing a time keep their given order and form a hard colour step.
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
  keys_ = std::move(keys);
}

Color Gradient::Evaluate(float t) const {
  if (keys_.empty()) return Color::White();
  if (t <= keys_.front().time) return keys_.front().color;
  if (t >= keys_.back().time) return keys_.back().color;
  const auto next =
      std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Key& k) { return v < k.time; });
  const auto prev = next - 1;
  const float span = next->time - prev->time;
  // Keys at 0.2 and 0.6 with t = 0.3 give 0.1 / 0.4 = 0.25.
  const float f = span > 0.0f ? (t - prev->time) / span : 1.0f;
  return Color::Lerp(prev->color, next->color, f);
}

}  // namespace engine
