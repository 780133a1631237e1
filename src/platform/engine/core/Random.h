#pragma once

#include <cstdint>
#include <random>

#include "platform/engine/core/Vec2.h"

namespace engine {

// The engine's one source of random numbers; seeded for tests and the autoplay bot.
class Random {
 public:
  explicit Random(std::uint32_t seed = 5489u) : gen_(seed) {}
  void Seed(std::uint32_t seed) { gen_.seed(seed); }

  // An integer from min (inclusive) to max (exclusive). When min == max the result is min.
  // When the bounds are reversed (min > max) the roles mirror: the result is uniform from
  // max + 1 to min, both inclusive, so Range(30, 1) gives 2 to 30.
  int Range(int min, int max);
  // A real number from min to max, both inclusive; reversed bounds are swapped.
  float Range(float min, float max);
  // A real number from 0 to 1 inclusive.
  float Value();
  // A point uniformly distributed inside the circle of radius 1 around the origin.
  Vec2 InsideUnitCircle();

 private:
  // A whole number from 0 to count - 1 (count at least 1), the same in every build.
  std::uint32_t Below(std::uint32_t count);

  std::mt19937 gen_;
};

}  // namespace engine
