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

INSTANTIATE_TEST_SUITE_P(Seeds, BotFinishes, ::testing::Values(Play{1, 3}, Play{6, 2}, Play{11, 2}));

TEST(Bot, LevelOneTakesAPlayersTime) {
  const auto result = inkroll::autoplay::PlayLevel(Options(1, 8));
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
