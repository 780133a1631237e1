#include <gtest/gtest.h>

#include <cmath>

#include "TweenFixture.h"
#include "platform/tween/TransformTweens.h"

namespace {

using engine::Vec3;

class Shake : public tween_test::TweenFixture {
 protected:
  static constexpr Vec3 kHome{2.0f, 3.0f, 0.0f};

  // The local positions the transform goes through, one per frame, until the shake is over.
  std::vector<Vec3> Record(tween::Handle h) {
    std::vector<Vec3> path;
    while (h.IsActive() && path.size() < 1000) {
      runner.Step(1);
      path.push_back(transform.localPosition());
    }
    return path;
  }
  static float Offset(Vec3 p) { return (p - kHome).xy().Length(); }
};

TEST_F(Shake, MovesAroundItsStartWithinTheStrengthAndComesBack) {
  transform.SetLocalPosition(kHome);
  bool done = false;
  auto h =
      tween::DOShakePosition(transform, 1.0f, {0.5f, 0.25f, 0.0f}, 10, 90.0f, false, false).OnComplete([&] {
        done = true;
      });
  const auto path = Record(h);
  EXPECT_EQ(path.size(), 60u);
  EXPECT_TRUE(done);
  EXPECT_EQ(path.back(), kHome);
  float largest = 0.0f;
  for (Vec3 p : path) {
    EXPECT_LE(std::fabs(p.x - kHome.x), 0.5f + 1e-5f);
    EXPECT_LE(std::fabs(p.y - kHome.y), 0.25f + 1e-5f);
    EXPECT_EQ(p.z, 0.0f);
    largest = std::max(largest, Offset(p));
  }
  EXPECT_GT(largest, 0.2f);  // it does shake
}

TEST_F(Shake, FadingOutShrinksTheSwingsTowardTheEnd) {
  transform.SetLocalPosition(kHome);
  const auto path =
      Record(tween::DOShakePosition(transform, 1.0f, {1.0f, 1.0f, 0.0f}, 20, 90.0f, false, true));
  float early = 0.0f;
  float late = 0.0f;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (i < path.size() / 4) early = std::max(early, Offset(path[i]));
    if (i >= path.size() * 3 / 4) late = std::max(late, Offset(path[i]));
  }
  EXPECT_GT(early, 0.6f);
  EXPECT_LT(late, early * 0.5f);
}

TEST_F(Shake, ZeroRandomnessTurnsStraightBackEachLeg) {
  transform.SetLocalPosition(kHome);
  // Thirty legs in half a second, every one turning straight back.
  const auto path =
      Record(tween::DOShakePosition(transform, 0.5f, {1.0f, 1.0f, 0.0f}, 60, 0.0f, false, false));
  // Every waypoint lies on one line through the start: each position is parallel (or
  // opposite) to the first offset.
  const engine::Vec2 first = (path.front() - kHome).xy().Normalized();
  for (Vec3 p : path) {
    EXPECT_NEAR(engine::Vec2::Cross(first, (p - kHome).xy()), 0.0f, 1e-4f);
  }
}

TEST_F(Shake, VibratoSetsHowOftenTheDirectionChanges) {
  struct Case {
    int vibrato;
    float duration;
    int expectedTurns;  // legs − 1 turns between the outbound and the homebound leg
  };
  for (const Case& c : {Case{10, 0.2f, 1}, Case{10, 1.0f, 9}, Case{4, 1.0f, 3}}) {
    SCOPED_TRACE(c.vibrato);
    transform.SetLocalPosition(kHome);
    const auto path = Record(
        tween::DOShakePosition(transform, c.duration, {1.0f, 1.0f, 0.0f}, c.vibrato, 0.0f, false, false));
    // Count the times the distance from home stops growing and starts shrinking.
    int turns = 0;
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
      const float a = Offset(path[i - 1]), b = Offset(path[i]), d = Offset(path[i + 1]);
      if (b > a && b >= d) ++turns;
    }
    EXPECT_EQ(turns, c.expectedTurns);
  }
}

TEST_F(Shake, SnappingKeepsWholeUnits) {
  transform.SetLocalPosition(kHome);
  for (Vec3 p : Record(tween::DOShakePosition(transform, 0.5f, {3.0f, 3.0f, 0.0f}, 10, 90.0f, true, false))) {
    EXPECT_EQ(p.x, std::round(p.x));
    EXPECT_EQ(p.y, std::round(p.y));
  }
}

TEST_F(Shake, TheSameSeedShakesTheSameWay) {
  auto run = [this](std::uint32_t seed) {
    engine.random().Seed(seed);
    transform.SetLocalPosition(kHome);
    return Record(tween::DOShakePosition(transform, 0.2f, {0.5f, 0.5f, 0.0f}));
  };
  const auto a = run(7);
  EXPECT_EQ(a, run(7));
  EXPECT_NE(a, run(8));
}

}  // namespace
