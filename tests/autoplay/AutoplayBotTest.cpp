#include <gtest/gtest.h>

#include <cstdlib>

#include "autoplay/AutoplayRun.h"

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

class BotOnEveryMap : public ::testing::TestWithParam<int> {};

// The first level of each map, drawn for through the same pointer input a player uses.
TEST_P(BotOnEveryMap, FinishesTheMapsFirstLevel) {
  const int level = GetParam();
  const auto result = inkroll::autoplay::PlayLevel(Options(level, 7));
  EXPECT_EQ(result.outcome, Outcome::Finished) << result.ToJson();
  EXPECT_EQ(result.scene, "Map" + std::to_string((level - 1) / 5 + 1));
  EXPECT_GE(result.furthestDistance, result.trackLength - 1.0f);
  EXPECT_GE(result.strokes, 1);
}

INSTANTIATE_TEST_SUITE_P(Maps, BotOnEveryMap, ::testing::Values(1, 6, 11, 16, 21, 26, 31, 36, 41, 46));

TEST(Bot, LevelOneTakesAPlayersTime) {
  const auto result = inkroll::autoplay::PlayLevel(Options(1, 1));
  ASSERT_EQ(result.outcome, Outcome::Finished) << result.ToJson();
  // Tuned so that the first level takes 10 to 20 seconds of play.
  EXPECT_GE(result.simulatedSeconds, 10.0f);
  EXPECT_LE(result.simulatedSeconds, 20.0f);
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
