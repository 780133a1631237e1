#include "platform/engine/core/Random.h"

#include <cmath>
#include <numbers>

namespace engine {

std::uint32_t Random::Below(std::uint32_t count) {
  // Lemire's nearly divisionless method ("Fast Random Integer Generation in an Interval",
  // 2019): the high half of a 32-bit draw times the count, the few draws whose low half
  // would bias the result drawn again. Written out rather than left to the standard
  // library's distribution, whose algorithm each library picks for itself: this is the
  // one GCC's libstdc++ uses for a 32-bit generator, so every build, the browser's
  // included, draws the same numbers from the same seed.
  std::uint64_t product = static_cast<std::uint64_t>(gen_()) * count;
  auto low = static_cast<std::uint32_t>(product);
  if (low < count) {
    const std::uint32_t threshold = static_cast<std::uint32_t>(-count) % count;
    while (low < threshold) {
      product = static_cast<std::uint64_t>(gen_()) * count;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<std::uint32_t>(product >> 32);
}

int Random::Range(int min, int max) {
  if (min == max) return min;
  // [min, max) or, reversed, (max, min]: at most 2^32 - 1 values either way.
  const std::int64_t low = min < max ? min : static_cast<std::int64_t>(max) + 1;
  const std::int64_t count =
      min < max ? static_cast<std::int64_t>(max) - min : static_cast<std::int64_t>(min) - max;
  return static_cast<int>(low + Below(static_cast<std::uint32_t>(count)));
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
