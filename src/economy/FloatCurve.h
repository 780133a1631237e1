#pragma once

#include <vector>

namespace inkroll {

// A float over a float, drawn through a few keys: a smooth curve (cubic Hermite, each
// key's slope taken from its neighbours) that passes through every key and holds the first
// and last values outside their range. Scene data uses it for speed profiles.
class FloatCurve {
 public:
  struct Key {
    float time = 0.0f;
    float value = 0.0f;
  };

  FloatCurve() = default;
  // Keys in ascending time; equal times are not allowed.
  explicit FloatCurve(std::vector<Key> keys);
  // A curve of one value everywhere.
  static FloatCurve Constant(float value) { return FloatCurve({{0.0f, value}}); }

  // An empty curve evaluates to 0 everywhere.
  float Evaluate(float time) const;
  const std::vector<Key>& keys() const { return keys_; }

 private:
  float Slope(std::size_t i) const;

  std::vector<Key> keys_;
};

}  // namespace inkroll
