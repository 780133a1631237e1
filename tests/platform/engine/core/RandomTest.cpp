#include "platform/engine/core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>

namespace {

struct IntRangeCase {
  int min;
  int max;
  int lowest;   // smallest value the range may give
  int highest;  // largest value the range may give
};

class IntRange : public ::testing::TestWithParam<IntRangeCase> {};

TEST_P(IntRange, CoversExactlyItsValues) {
  const auto c = GetParam();
  engine::Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 5000; ++i) {
    const int v = random.Range(c.min, c.max);
    ASSERT_GE(v, c.lowest);
    ASSERT_LE(v, c.highest);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.highest - c.lowest + 1));
}

INSTANTIATE_TEST_SUITE_P(Bounds, IntRange,
                         ::testing::Values(IntRangeCase{1, 11, 1, 10},    // upper bound exclusive
                                           IntRangeCase{30, 31, 30, 30},  // one value
                                           IntRangeCase{5, 5, 5, 5},      // equal bounds give min
                                           IntRangeCase{30, 1, 2, 30},    // reversed: max+1 .. min
                                           IntRangeCase{30, 29, 30, 30},  // reversed by one
                                           IntRangeCase{-3, 0, -3, -1}));

// The draws a seed gives are part of the game: a seed repeats a run's obstacles on every
// build (the browser's too) and the golden replays depend on them. These are the numbers
// the first builds drew with GCC's standard library.
struct SeededDrawsCase {
  std::uint32_t seed;
  int min;
  int max;
  std::array<int, 6> draws;
};

class SeededDraws : public ::testing::TestWithParam<SeededDrawsCase> {};

TEST_P(SeededDraws, AreTheSameOnEveryBuild) {
  const auto c = GetParam();
  engine::Random random(c.seed);
  for (int expected : c.draws) EXPECT_EQ(random.Range(c.min, c.max), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, SeededDraws,
    ::testing::Values(
        SeededDrawsCase{1, 0, 10, {4, 9, 7, 9, 0, 1}}, SeededDrawsCase{7, -5, 5, {-5, -3, 2, -2, -1, 4}},
        SeededDrawsCase{3, 30, 1, {17, 4, 22, 26, 10, 5}},  // reversed
        SeededDrawsCase{
            42, 0, 2147483647, {804318770, 1710563032, 2041643437, 393923206, 1571945012, 1674373666}},
        SeededDrawsCase{42,
                        -2147483647 - 1,
                        2147483647,  // the widest range
                        {-538846107, 1273642418, 1935803227, -1359637235, 996406377, 1201263686}},
        SeededDrawsCase{5, 100, -100, {-55, -88, 75, 67, -58, -27}}));

TEST(RandomFloat, RangeIsInclusiveAndReversedBoundsSwap) {
  engine::Random random(3);
  for (int i = 0; i < 2000; ++i) {
    const float v = random.Range(-3.0f, 3.0f);
    ASSERT_GE(v, -3.0f);
    ASSERT_LE(v, 3.0f);
    const float r = random.Range(2.0f, 1.0f);
    ASSERT_GE(r, 1.0f);
    ASSERT_LE(r, 2.0f);
  }
  EXPECT_EQ(random.Range(4.0f, 4.0f), 4.0f);
}

TEST(RandomFloat, InsideUnitCircleStaysInsideAndFillsIt) {
  engine::Random random(11);
  int outerRing = 0;
  for (int i = 0; i < 4000; ++i) {
    const auto p = random.InsideUnitCircle();
    ASSERT_LE(p.Length(), 1.0f + 1e-5f);
    if (p.Length() > 0.7071f) ++outerRing;
  }
  // Uniform over the area: half of the points lie beyond radius 1/sqrt(2).
  EXPECT_NEAR(outerRing / 4000.0, 0.5, 0.05);
}

TEST(RandomSeed, SameSeedSameSequence) {
  engine::Random a(99);
  engine::Random b(99);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

}  // namespace
