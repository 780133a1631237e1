/*
 * Draws integers, reals and points from one generator, so the results depend on the seed and on
 * the order of calls.
 */
#include "platform/engine/core/Random.h"

#include <cmath>
#include <numbers>

namespace engine {

int Random::Range(int min, int max) {
  // Equal bounds return without a draw and leave the generator's sequence where it was.
  if (min == max) return min;
  if (min < max) {
    // The distribution includes both ends, so Range(0, 3) draws from 0 to 2.
    std::uniform_int_distribution<std::int64_t> dist(min, static_cast<std::int64_t>(max) - 1);
    return static_cast<int>(dist(gen_));
  }
  std::uniform_int_distribution<std::int64_t> dist(static_cast<std::int64_t>(max) + 1, min);
  return static_cast<int>(dist(gen_));
}

float Random::Range(float min, float max) {
  if (min > max) std::swap(min, max);
  return min + (max - min) * Value();
}

float Random::Value() {
  // 24 random bits over 2^24 - 1 reach both 0 and 1 exactly.
  constexpr std::uint32_t kMax = (1u << 24) - 1u;
  const std::uint32_t bits = gen_() >> 8;
  return static_cast<float>(bits) / static_cast<float>(kMax);
}

Vec2 Random::InsideUnitCircle() {
  const float angle = Value() * 2.0f * std::numbers::pi_v<float>;
  // Area grows with the radius squared; without the root, points would crowd the centre.
  const float radius = std::sqrt(Value());
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace engine
