#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "autoplay/AutoplayRun.h"
#include "autoplay/RouteChooser.h"
#include "support/TempDir.h"

namespace {

using inkroll::autoplay::Outcome;

inkroll::autoplay::AutoplayOptions Options(int level, std::uint32_t seed) {
  inkroll::autoplay::AutoplayOptions o;
  o.level = level;
  o.seed = seed;
  const char* assets = std::getenv("INKROLL_ASSETS");
  o.assets = assets != nullptr ? assets : "assets";
  return o;
}

struct Play {
  int level;
  std::uint32_t seed;
};

class BotFinishes : public ::testing::TestWithParam<Play> {};

// Fixed seeds the bot finishes, obstacles and all, drawing through the same pointer input
// a player uses; docs/autoplay.md has its finish rates.
TEST_P(BotFinishes, TheLevelWithThisSeed) {
  const Play play = GetParam();
  const auto result = inkroll::autoplay::PlayLevel(Options(play.level, play.seed));
  EXPECT_EQ(result.outcome, Outcome::Finished) << result.ToJson();
  EXPECT_EQ(result.scene, "Map" + std::to_string((play.level - 1) / 5 + 1));
  EXPECT_GE(result.furthestDistance, result.trackLength - 1.0f);
  EXPECT_GE(result.strokes, 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, BotFinishes, ::testing::Values(Play{1, 3}, Play{6, 2}, Play{11, 2}),
                         [](const auto& testCase) {
                           return "Level" + std::to_string(testCase.param.level) + "Seed" +
                                  std::to_string(testCase.param.seed);
                         });

TEST(AutoplayScreenshot, ARunThatEndsBeforeThePicturesTimeIsShownAsItEnded) {
  testing_support::TempDir dir;
  auto options = Options(1, 3);
  options.maxSeconds = 0.5f;
  options.width = 90;
  options.height = 160;
  options.screenshot = dir.path() / "end.png";
  options.screenshotAtSeconds = 5.0f;
  const auto result = inkroll::autoplay::PlayLevel(options);
  EXPECT_TRUE(result.screenshotSaved);
  EXPECT_TRUE(std::filesystem::exists(options.screenshot));
  EXPECT_NEAR(result.screenshotSeconds, 0.5f, 0.05f);
}

TEST(Bot, LevelOneTakesAPlayersTime) {
  const auto result = inkroll::autoplay::PlayLevel(Options(1, 8));
  ASSERT_EQ(result.outcome, Outcome::Finished) << result.ToJson();
  // Tuned so that the first level takes 10 to 20 seconds of play.
  EXPECT_GE(result.simulatedSeconds, 10.0f);
  EXPECT_LE(result.simulatedSeconds, 20.0f);
}

// The planned road through a small field: clear of every obstacle at every column, and
// never steeper than the line can be drawn or bent.
struct Field {
  const char* name;
  std::vector<inkroll::autoplay::TrackThing> things;
  float speed;
};

class PlannedRoad : public ::testing::TestWithParam<Field> {};

TEST_P(PlannedRoad, ClearsTheObstaclesWithinTheSlopeLimits) {
  const Field& field = GetParam();
  inkroll::autoplay::RouteChooser route;
  constexpr float kClimb = 0.32f;
  constexpr float kDrop = 0.4f;
  const auto profile = route.Plan({0.0f, 1.0f, 0.0f, field.speed, kClimb, kDrop, 0.8f}, field.things);
  ASSERT_GE(profile.size(), 10u);
  for (size_t c = 1; c < profile.size(); ++c) {
    const float x = static_cast<float>(c) * route.columnWidth;
    const float slope = (profile[c] - profile[c - 1]) / route.columnWidth;
    // The first step starts at the ball's own height, up to half a row off the grid.
    const float slack = 1e-4f + (c == 1 ? 0.5f * route.rowHeight / route.columnWidth : 0.0f);
    EXPECT_LE(slope, kClimb + slack) << "column " << c;
    EXPECT_GE(slope, -kDrop - slack) << "column " << c;
    // The line runs straight between two columns: every point of it keeps clear.
    for (int i = 1; i <= 10; ++i) {
      const float f = static_cast<float>(i) / 10.0f;
      const float px = x - route.columnWidth * (1.0f - f);
      const float py = profile[c - 1] + (profile[c] - profile[c - 1]) * f;
      EXPECT_LT(route.PointCost({px, py}, field.things), 100.0f) << "x " << px << " at " << py;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, PlannedRoad,
    ::testing::Values(
        Field{"OneAtTheBallsHeight", {{{10.0f, 1.0f}, 0.4f, true}}, 5.0f},
        Field{"AGapBetweenTwo", {{{12.0f, 0.0f}, 0.4f, true}, {{12.0f, 3.6f}, 0.4f, true}}, 5.0f},
        Field{"AStaircaseAtSpeed",
              {{{8.0f, 1.0f}, 0.7f, true}, {{14.0f, 3.0f}, 0.7f, true}, {{20.0f, 0.2f}, 0.7f, true}},
              10.0f}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Planner, AClimbAtSpeedBendsDownNoFasterThanGravity) {
  inkroll::autoplay::RouteChooser route;
  // Heading up a climb with nothing ahead and a low preferred height: the road comes down,
  // but the slope falls per column by no more than gravity lets a ball at this speed follow.
  constexpr float kSpeed = 10.0f;
  const auto profile = route.Plan({0.0f, 3.0f, 0.3f, kSpeed, 0.32f, 0.4f, 0.0f}, {});
  const float bend =
      route.gravity / (kSpeed * kSpeed) * route.columnWidth + route.rowHeight / route.columnWidth;
  float slope = 0.3f;
  for (size_t c = 1; c < profile.size(); ++c) {
    const float now = (profile[c] - profile[c - 1]) / route.columnWidth;
    EXPECT_GE(now, slope - bend - 1e-4f) << "column " << c;
    slope = now;
  }
  EXPECT_LT(profile.back(), 3.0f);
}

TEST(Planner, ADescentStaysOnTheLineThePushLiftsTheBallFrom) {
  // Pushed along x with 8, a ball on a descent steeper than about 0.43 leaves its line
  // (gravity 3.43 holds it only while push × |slope| is smaller): the road comes down from
  // a height of 6 no steeper than 0.35, where without a push it takes the line's 0.4.
  inkroll::autoplay::RouteChooser route;
  auto steepest = [&](float push) {
    const auto profile = route.Plan({0.0f, 6.0f, 0.0f, 8.0f, 0.32f, 0.4f, -1.0f, push}, {});
    float slope = 0.0f;
    for (size_t c = 1; c < profile.size(); ++c)
      slope = std::min(slope, (profile[c] - profile[c - 1]) / route.columnWidth);
    return slope;
  };
  EXPECT_GE(steepest(8.0f), -0.35f);
  EXPECT_LT(steepest(8.0f), -0.2f);
  EXPECT_NEAR(steepest(0.0f), -0.4f, 1e-4f);
}

TEST(Planner, ClimbsOnlyAsSteeplyAsThePushCarriesTheBallUp) {
  // Half the slope on which the push no longer beats gravity and friction (0.3, gravity 3.43).
  inkroll::autoplay::RouteChooser route;
  struct Case {
    float push;
    float climb;
  };
  for (const Case& c : {Case{4.0f, 0.32f}, Case{8.0f, 0.60f}, Case{1.0f, 0.0f}})
    EXPECT_NEAR(route.SteepestClimb(c.push, 0.3f), c.climb, 0.01f) << "push " << c.push;
  // Slowed by a drag of 0.8 as well, the ball settles at 2 units a second on these climbs.
  for (const Case& c : {Case{4.0f, 0.30f}, Case{8.0f, 0.92f}, Case{2.0f, 0.0f}})
    EXPECT_NEAR(route.SteepestClimbAbove(2.0f, c.push, 0.3f, 0.8f), c.climb, 0.01f) << "push " << c.push;
}

TEST(Planner, TheLineBendsAlongACurveThroughThePlannedHeights) {
  inkroll::autoplay::RouteChooser route;  // columns of 2
  const std::vector<float> profile{1.0f, 1.4f, 1.4f, 0.6f};
  // Through every planned height, leaving the start with the head's own slope.
  for (size_t c = 0; c < profile.size(); ++c)
    EXPECT_NEAR(route.SmoothHeightAt(profile, 0.1f, 2.0f * static_cast<float>(c)), profile[c], 1e-5f) << c;
  auto slopeAt = [&](float x) {
    return (route.SmoothHeightAt(profile, 0.1f, x + 0.01f) - route.SmoothHeightAt(profile, 0.1f, x - 0.01f)) /
           0.02f;
  };
  EXPECT_NEAR(slopeAt(0.01f), 0.1f, 0.01f);
  // No corner at a column: the slope crossing it is the mean of the stretches beside it.
  EXPECT_NEAR(slopeAt(2.0f), 0.1f, 0.01f);
  EXPECT_NEAR(slopeAt(4.0f), -0.2f, 0.01f);
}

TEST(Planner, MeetsTheNextGroupLowWhereItIsPlaced) {
  // The next group is placed when the ball passes x = 7.7 (the column at 8), relative to
  // its height then: the road is down at the floor there and free elsewhere.
  inkroll::autoplay::RouteChooser route;
  auto heightAtTheGroup = [&](float cost) {
    route.spawnHeightCost = cost;
    return route.Plan({0.0f, 1.0f, 0.0f, 5.0f, 0.32f, 0.4f, 0.5f}, {})[4];
  };
  EXPECT_LE(heightAtTheGroup(3.0f), -0.85f);
  EXPECT_GE(heightAtTheGroup(0.0f), 0.3f);
}

TEST(Planner, AWallAcrossEveryHeightKeepsTheRoadLevel) {
  inkroll::autoplay::RouteChooser route;
  const auto profile =
      route.Plan({0.0f, 1.5f, 0.0f, 5.0f, 0.32f, 0.4f, 0.8f}, {{{2.5f, 15.0f}, 30.0f, true}});
  for (float h : profile) EXPECT_NEAR(h, 1.5f, route.rowHeight);
}

TEST(Bot, ReportsOneLineOfJson) {
  inkroll::autoplay::AutoplayResult r;
  r.outcome = Outcome::Died;
  r.level = 12;
  r.seed = 4;
  r.scene = "Map3";
  const std::string json = r.ToJson();
  EXPECT_EQ(json.find('\n'), std::string::npos);
  EXPECT_NE(json.find("\"outcome\":\"died\""), std::string::npos);
  EXPECT_NE(json.find("\"level\":12"), std::string::npos);
  EXPECT_NE(json.find("\"seed\":4"), std::string::npos);
}

}  // namespace

namespace {

TEST(Planner, TakesTheGapAboveTheGroundUnderAnObstacle) {
  // Everything from -0.2 to 6.2 is taken at x = 12: the only way on runs low, near the
  // ball's lowest height (-1).
  inkroll::autoplay::RouteChooser route;
  const auto profile = route.Plan({0.0f, 1.0f, 0.0f, 5.0f, 0.32f, 0.4f, 0.8f}, {{{12.0f, 3.0f}, 3.2f, true}});
  const auto at = static_cast<size_t>(12.0f / route.columnWidth);
  EXPECT_LE(profile[at], -0.72f);
  EXPECT_GE(profile[at], -1.0f);
}

TEST(Planner, TimesCrossedBladesByWhereTheyWillBe) {
  inkroll::autoplay::RouteChooser route;
  inkroll::autoplay::TrackThing windmill;
  windmill.position = {0.0f, 0.0f};
  windmill.radius = 0.71f;
  windmill.blades = true;
  windmill.bladeLength = 1.4f;
  windmill.bladeWidth = 0.26f;
  windmill.angle = 0.0f;
  windmill.degreesPerSecond = 75.0f;
  const std::vector<inkroll::autoplay::TrackThing> things{windmill};
  const engine::Vec2 aboveTheHub{0.0f, 1.05f};
  struct Case {
    float seconds;
    bool blocked;
  };
  // Now a blade points straight up at the point; 0.6 s later the blades are turned 45
  // degrees and the point is clear; untimed, or too far ahead to time, the whole sweep counts.
  for (const Case c : {Case{0.0f, true}, Case{0.6f, false}, Case{-1.0f, true}, Case{1.8f, true}}) {
    EXPECT_EQ(route.PointCost(aboveTheHub, things, c.seconds) >= 1000.0f, c.blocked) << c.seconds;
  }
}

}  // namespace

namespace {

TEST(Planner, AFlyingBallFallsAsGravityAndDragMoveIt) {
  // The flight the planner reckons with, against the ball stepped through its flight in small
  // steps: gravity pulls it down and the drag slows both its speeds.
  inkroll::autoplay::RouteChooser route;
  struct Case {
    float speed;
    float slope;
    float drag;
    float distance;
  };
  for (const Case c : {Case{8.0f, 0.0f, 0.0f, 4.0f}, Case{8.0f, 0.0f, 0.8f, 4.0f},
                       Case{5.0f, -0.3f, 0.8f, 2.0f}, Case{10.0f, 0.2f, 0.8f, 5.0f}}) {
    double x = 0.0;
    double y = 0.0;
    const auto drag = static_cast<double>(c.drag);
    auto vx = static_cast<double>(c.speed);
    double vy = static_cast<double>(c.speed) * static_cast<double>(c.slope);
    constexpr double kStep = 1e-5;
    while (x < static_cast<double>(c.distance)) {
      vx -= drag * vx * kStep;
      vy -= (static_cast<double>(route.gravity) + drag * vy) * kStep;
      x += vx * kStep;
      y += vy * kStep;
    }
    float slopeThere = 0.0f;
    const float rise = route.FlightRise(c.distance, c.speed, c.slope, c.drag, &slopeThere);
    EXPECT_NEAR(static_cast<double>(rise), y, 1e-3) << "speed " << c.speed << " drag " << c.drag;
    EXPECT_NEAR(static_cast<double>(slopeThere), vy / vx, 1e-3) << "speed " << c.speed << " drag " << c.drag;
  }
  // The drag stops a ball thrown at 8 before it has flown 10 forward.
  EXPECT_TRUE(std::isnan(route.FlightRise(10.0f, 8.0f, 0.0f, 0.8f)));
}

TEST(Planner, JumpsWhereOnlyAFlightDropsUnderWhatLiesAhead) {
  // Dropping at the steepest slope the push lets the line fall (0.3 with a push of 8), the
  // ball meets an obstacle 2 ahead just under its height: a line falls too slowly to pass
  // under it and cannot climb over it in time, but off the line's end the ball falls freely
  // and a fresh stroke catches it under the obstacle.
  inkroll::autoplay::RouteChooser route;
  constexpr float kSpeed = 5.0f;
  constexpr float kSlope = -0.3f;
  constexpr float kDrag = 0.8f;
  const std::vector<inkroll::autoplay::TrackThing> things{{{2.0f, 4.1f}, 0.25f, true}};
  const inkroll::autoplay::RouteRequest request{0.0f, 4.05f, kSlope, kSpeed, 0.32f, 0.4f, 0.8f, 8.0f, kDrag};

  inkroll::autoplay::PlannedJump jump;
  const auto flown = route.Plan(request, things, &jump);
  ASSERT_TRUE(jump.planned());
  EXPECT_EQ(jump.from, 0);
  EXPECT_EQ(jump.to, 1);
  for (int i = 1; i <= 20; ++i) {
    const float d = route.columnWidth * static_cast<float>(i) / 20.0f;
    const float y = 4.05f + route.FlightRise(d, kSpeed, kSlope, kDrag);
    EXPECT_LT(route.PointCost({d, y}, things), 100.0f) << "in flight at " << d;
  }
  EXPECT_LT(flown[1], 3.3f);

  // Without jumps every road on the line runs into it.
  const auto rolled = route.Plan(request, things);
  float worst = 0.0f;
  for (int i = 1; i <= 20; ++i) {
    const float f = static_cast<float>(i) / 20.0f;
    worst = std::max(
        worst, route.PointCost({route.columnWidth * f, rolled[0] + (rolled[1] - rolled[0]) * f}, things));
  }
  EXPECT_GE(worst, 1000.0f);
}

TEST(Planner, StaysOnTheLineWhenARoadOnItIsClear) {
  // The same start with the obstacle high enough to pass under on the line: no jump.
  inkroll::autoplay::RouteChooser route;
  const std::vector<inkroll::autoplay::TrackThing> things{{{2.0f, 5.0f}, 0.25f, true}};
  inkroll::autoplay::PlannedJump jump;
  route.Plan({0.0f, 4.05f, -0.3f, 5.0f, 0.32f, 0.4f, 0.8f, 8.0f, 0.8f}, things, &jump);
  EXPECT_FALSE(jump.planned());
}

}  // namespace
