/*
 * Each test writes a level to an in-memory store, loads a map and checks what the manager makes of
 * it: track length, finish position, caption, and the map and save that follow. The saved level is
 * taken up when a map loads, so it has to be written before Load. NextLevelMap then saves at once,
 * while the scene change waits for the next step. The level and the ad count are static and
 * outlive a scene, so the fixture resets class-wide state around each test.
 */
#include "run/GameManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>

#include "run/RunScene.h"
#include "support/LogCapture.h"

namespace inkroll {
namespace {

class RunController : public run_test::RunScene {};

TEST_F(RunController, SetsTheTrackUpFromTheSavedLevel) {
  struct Case {
    int level;
    const char* scene;
    float distance;
    const char* caption;
  };
  const Case cases[] = {
      {1, "Map1", 50.0f, "50M"},       {5, "Map1", 90.0f, "90M"},      {26, "Map6", 425.0f, "425M"},
      {50, "Map10", 1080.0f, "1080M"}, {51, "Map3", 3060.0f, "3060M"},  // above 50 the map does not matter
  };
  // Load builds a new scene each time, so gm, ball and distanceText point into the latest one.
  for (const Case& c : cases) {
    Write(store(), PrefKeys::Level, c.level);
    Load(c.scene);
    EXPECT_EQ(GameManager::level, c.level);
    EXPECT_FLOAT_EQ(gm->distance, c.distance) << c.level;
    EXPECT_EQ(distanceText->text(), c.caption);
    // The scene builds the finish at (0, 0, 3); a z of zero here shows that the whole position is
    // replaced, not just x.
    const engine::Vec3 end = gm->End->position();
    EXPECT_FLOAT_EQ(end.x, c.distance);
    EXPECT_FLOAT_EQ(end.y, 0.0f);
    EXPECT_FLOAT_EQ(end.z, 0.0f);
    EXPECT_EQ(gm->player.Get(), &ball->gameObject());
    EXPECT_EQ(gm->collectProps, 0);
    EXPECT_FLOAT_EQ(gm->nowDistance, 0.0f);
  }
  EXPECT_EQ(e.time().targetFrameRate(), GameManager::kTargetFrameRate);
}

TEST_F(RunController, SavedLevelBelowOnePlaysLevelOne) {
  Write(store(), PrefKeys::Level, -7);
  testing_support::LogCapture log;
  Load();
  EXPECT_EQ(GameManager::level, 1);
  EXPECT_FLOAT_EQ(gm->distance, 50.0f);
  EXPECT_TRUE(log.Contains("Level"));
  EXPECT_EQ(Read(store(), PrefKeys::Level), -7);
  // The next level is counted from the level in play, 1, and not from the stored -7, so 2 is
  // saved. Level 2 still belongs to Map1.
  gm->NextLevelMap();
  runner.Step();
  EXPECT_EQ(e.activeSceneName(), "Map1");
  EXPECT_EQ(Read(store(), PrefKeys::Level), 2);
}

TEST_F(RunController, MapWithoutItsPiecesStillMeasuresTheTrackAndSaysWhatIsMissing) {
  // This Map2 holds a manager and nothing else. Build does not run for it, so the fixture's gm
  // stays unset and the manager is fetched through Instance.
  e.scenes().Register(
      {"Map2", 2, [](engine::Engine& en) { en.CreateObject("GM").AddComponent<GameManager>(); }});
  Write(store(), PrefKeys::Level, 6);
  testing_support::LogCapture log;
  Load("Map2");
  EXPECT_FLOAT_EQ(GameManager::Instance(e)->distance, 110.0f);
  ASSERT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains("finish object"));
  EXPECT_TRUE(log.Contains("Player"));
}

TEST_F(RunController, NextLevelSavesAtOnceAndLoadsItsMap) {
  struct Case {
    int from;
    const char* scene;
  };
  // Load() opens Map1 in every case, so the next map follows from the level alone: 5 to 6 crosses
  // from Map1 to Map2, while 49 to 50 stays on Map10.
  for (const Case c : {Case{1, "Map1"}, Case{5, "Map2"}, Case{45, "Map10"}, Case{49, "Map10"}}) {
    Write(store(), PrefKeys::Level, c.from);
    Load();
    gm->NextLevelMap();
    EXPECT_EQ(Read(store(), PrefKeys::Level), c.from + 1);
    runner.Step();
    EXPECT_EQ(e.activeSceneName(), c.scene) << c.from;
    EXPECT_EQ(GameManager::level, c.from + 1);
  }
}

// Adding one to the largest int is undefined for signed numbers, so the level has to stay where it
// is.
TEST_F(RunController, HighestPossibleLevelDoesNotWrapAround) {
  Write(store(), PrefKeys::Level, std::numeric_limits<int>::max());
  Load("Map4");
  gm->NextLevelMap();
  EXPECT_EQ(Read(store(), PrefKeys::Level), std::numeric_limits<int>::max());
}

TEST_F(RunController, AboveLevelFiftyEveryMapCanComeUp) {
  std::set<std::string> seen;
  // The fixed seed makes the 200 draws repeatable. The set keeps each name once, so a size of 10
  // means ten different maps came up.
  e.random().Seed(7);
  for (int i = 0; i < 200; ++i) seen.insert(GameManager::MapSceneFor(e, 51 + i));
  EXPECT_EQ(seen.size(), 10u);
  EXPECT_TRUE(seen.contains("Map1"));
  EXPECT_TRUE(seen.contains("Map10"));
  Write(store(), PrefKeys::Level, 50);
  Load("Map10");
  gm->NextLevelMap();
  runner.Step(2);  // the load ends the frame; the new map starts on the next
  EXPECT_EQ(GameManager::level, 51);
  EXPECT_FLOAT_EQ(GameManager::Instance(e)->distance, 3060.0f);
}

TEST_F(RunController, ReplayingALevelChangesNothingSaved) {
  Write(store(), PrefKeys::Level, 12);
  Load("Map3");
  // Loading the scene without NextLevelMap is a replay: the same 12 is read again.
  ASSERT_TRUE(runner.LoadScene("Map3"));
  runner.Step();
  EXPECT_EQ(GameManager::level, 12);
  EXPECT_FLOAT_EQ(GameManager::Instance(e)->distance, 202.0f);
  EXPECT_EQ(Read(store(), PrefKeys::Level), 12);
}

// A scene without ads: nothing can show, so the eighth opportunity does not restart the
// count (the scenes with ads show one there: ReviveAdTest).
TEST_F(RunController, OpportunitiesCountUpAndOneThatShowsNothingKeepsTheCount) {
  for (int call = 1; call <= 9; ++call) {
    GameManager::AddAdCount(e, true);
    EXPECT_EQ(GameManager::AdCount, call);
  }
  // The count is static, so without this reset the second round would end at 18.
  GameManager::AdCount = 0;
  // Without isShow the count only grows.
  for (int call = 1; call <= 9; ++call) GameManager::AddAdCount(e, false);
  EXPECT_EQ(GameManager::AdCount, 9);
}

TEST_F(RunController, NextLevelCountsAnOpportunity) {
  Load();
  gm->NextLevelMap();
  EXPECT_EQ(GameManager::AdCount, 1);
}

TEST_F(RunController, WorldPositionsBecomeOffsetsFromTheCanvasCentre) {
  Load();
  const engine::Vec2 centre = gm->WorldToUgui({0.0f, 0.0f, 0.0f});
  EXPECT_NEAR(centre.x, 0.0f, 1e-3f);
  EXPECT_NEAR(centre.y, 0.0f, 1e-3f);
  // Half the screen is 540 pixels, or 2.8125 world units at 192 pixels to the unit; it has to land
  // half a canvas width, 540, from the centre.
  const float rightEdge = 540.0f / kPixelsPerUnit;
  EXPECT_NEAR(gm->WorldToUgui({rightEdge, 0.0f, 0.0f}).x, GameManager::CanvasWidth(e) * 0.5f, 1e-2f);
  EXPECT_FLOAT_EQ(GameManager::CanvasWidth(e), 1080.0f);
}

}  // namespace
}  // namespace inkroll
