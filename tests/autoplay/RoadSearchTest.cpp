#include "autoplay/RoadSearch.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using inkroll::autoplay::TrackThing;

TrackThing Disc(float x, float y, float radius) {
  TrackThing t;
  t.position = {x, y};
  t.radius = radius;
  return t;
}

struct Field {
  const char* name;
  std::vector<TrackThing> things;
  bool road;
};

class RoadSearchFields : public ::testing::TestWithParam<Field> {};

TEST_P(RoadSearchFields, FindsARoadWhereverOneExists) {
  const Field& field = GetParam();
  inkroll::autoplay::RoadLimits limits;
  limits.maxHeight = 9.0f;
  const auto answer = inkroll::autoplay::FindRoad(field.things, 0.0f, 30.0f, limits);
  EXPECT_EQ(answer.exists, field.road);
  if (!field.road) {
    EXPECT_GT(answer.blockedAt, 5.0f);
    EXPECT_LT(answer.blockedAt, 25.0f);
  }
}

// The band the ball can use runs from -1 to 9 here (its centre), the ball's radius 0.32.
INSTANTIATE_TEST_SUITE_P(
    Fields, RoadSearchFields,
    ::testing::Values(Field{"Empty", {}, true},
                      // A gap of 0.9 between two discs that close the band above and below:
                      // the ball (0.64 across) fits.
                      Field{"AGapTheBallFits", {Disc(15, 0.5f, 1.6f), Disc(15, 6.4f, 3.4f)}, true},
                      // A gap of 0.6: too narrow for the ball.
                      Field{"AGapTooNarrow", {Disc(15, 0.5f, 1.6f), Disc(15, 6.1f, 3.4f)}, false},
                      // Above 6, where the bot draws too (the search once stopped there).
                      Field{"AGapAboveSix", {Disc(15, 2.5f, 5.0f)}, true},
                      // Only the free space above the ground remains: reachable with a drop.
                      Field{"UnderAWallNearTheGround", {Disc(15, 4.5f, 5.0f)}, true},
                      // A wall from the ground up to the top of the band.
                      Field{"AWallAcrossTheBand", {Disc(15, 4.0f, 6.0f)}, false}),
    [](const auto& field) { return std::string(field.param.name); });

TEST(RoadSearch, SearchesUpToTheBotsOwnCap) {
  // Everything from the ground to 9.5 is taken: only the bot's heights above it are left.
  const std::vector<TrackThing> wall{Disc(15, 4.0f, 5.5f)};
  EXPECT_TRUE(inkroll::autoplay::FindRoad(wall, 0.0f, 30.0f).exists);
  inkroll::autoplay::RoadLimits lower;
  lower.maxHeight = 9.0f;
  EXPECT_FALSE(inkroll::autoplay::FindRoad(wall, 0.0f, 30.0f, lower).exists);
}

TEST(RoadSearch, TurningBladesCountAsTheirHubOnly) {
  TrackThing windmill = Disc(15, 2.5f, 4.5f);  // its sweep would close the band
  windmill.blades = true;
  windmill.bladeLength = 9.0f;
  windmill.bladeWidth = 0.26f;
  EXPECT_TRUE(inkroll::autoplay::FindRoad({windmill}, 0.0f, 30.0f).exists);
}

}  // namespace
