/*
 * Blends the two keys around a time with cubic weights, after Evaluate has settled the empty,
 * single-key and out-of-range cases that Slope and the key search could not handle.
 */
#include "economy/FloatCurve.h"

#include <algorithm>
#include <cassert>

namespace inkroll {

FloatCurve::FloatCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
  for (std::size_t i = 1; i < keys_.size(); ++i) {
    assert(keys_[i - 1].time < keys_[i].time && "FloatCurve: keys must be in strictly ascending time");
  }
}

float FloatCurve::Slope(std::size_t i) const {
  // The chord through both neighbours (one-sided at the ends): smooth without a tangent
  // editor, and flat nowhere unless the data is.
  const std::size_t a = i == 0 ? 0 : i - 1;
  const std::size_t b = std::min(i + 1, keys_.size() - 1);
  // Needs two or more keys, or this divides zero by zero. Keys (0, 0), (1, 10) and (4, 8) give the
  // middle one (8 - 0) / (4 - 0) = 2.
  return (keys_[b].value - keys_[a].value) / (keys_[b].time - keys_[a].time);
}

float FloatCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (keys_.size() == 1 || time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  const auto upper =
      std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
  // The range checks above keep upper off both ends, so keys i and i + 1 exist.
  const std::size_t i = static_cast<std::size_t>(upper - keys_.begin()) - 1;
  const Key& k0 = keys_[i];
  const Key& k1 = keys_[i + 1];
  const float span = k1.time - k0.time;
  const float s = (time - k0.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  // Slopes are per unit of time while s runs from 0 to 1, so span rescales them.
  return h00 * k0.value + h10 * span * Slope(i) + h01 * k1.value + h11 * span * Slope(i + 1);
}

}  // namespace inkroll
