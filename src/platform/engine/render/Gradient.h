#pragma once

#include <vector>

#include "platform/engine/core/Color.h"

namespace engine {

// A colour that varies over 0..1: keys sorted by time, linear in between, constant before
// the first and after the last key. No keys reads as opaque white.
class Gradient {
 public:
  struct Key {
    float time = 0.0f;
    Color color;
  };

  Gradient() = default;
  explicit Gradient(std::vector<Key> keys);
  static Gradient Solid(Color c) { return Gradient({{0.0f, c}}); }
  static Gradient Between(Color start, Color end) { return Gradient({{0.0f, start}, {1.0f, end}}); }

  void SetKeys(std::vector<Key> keys);
  const std::vector<Key>& keys() const { return keys_; }
  Color Evaluate(float t) const;

 private:
  std::vector<Key> keys_;
};

}  // namespace engine
