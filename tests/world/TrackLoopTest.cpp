/*
 * Checks how the running track lays out obstacles and gifts as the progress grows, mostly by
 * counting spawned objects by name. One group of tests goes through Advance, which sets the
 * progress and the ball together and runs a frame, so it covers when things appear. The others
 * call the spawner directly around a placed ball and check where things land. Both read the same
 * shared engine, and the counts are running totals within a test, so the order of calls matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TrackFixture.h"
#include "platform/engine/core/Random.h"
#include "support/LogCapture.h"

namespace world_test {
namespace {

using inkroll::GameManager;

class TrackLoop : public TrackFixture {
 protected:
  void SetUp() override {
    TrackFixture::SetUp();
    ProtectBall();
  }
  // Moves the progress (and the ball with it) and runs one frame of the running track.
  void Advance(float progress) {
    // Everything is set before the step so that the frame sees the new progress and ball position
    // together. Calling again with the same progress runs another frame on the spot.
    GameManager::isStart = true;
    gm->nowDistance = progress;
    PlaceBall({progress, 2.0f, 0.0f});
    runner.Step();
  }
};

TEST_F(TrackLoop, LeapsEvery15Point4UnitsAndStopsGroupsTwentyBeforeTheFinish) {
  spawner->obsCount = 1;
  struct Case {
    float progress;
    int groups;   // obstacle groups so far
    float loopX;  // the background's local x
    int gifts;
  };
  // Leaps fall at 7.7 and then every 15.4: 23.1, 38.5, 53.9, 69.3, 84.7, 100.1. Those at 84.7 and
  // 100.1 still move the background but add no group, so groups stay at 5. A gift needs the
  // progress to pass its mark: none at 0.0, one at 0.5.
  const std::vector<Case> cases{
      {0.0f, 0, 0.0f, 0},   {0.5f, 0, 0.0f, 1},   {7.7f, 0, 0.0f, 1},     {7.8f, 1, 7.7f, 1},
      {23.0f, 1, 7.7f, 1},  {23.2f, 2, 23.1f, 1}, {25.1f, 2, 23.1f, 2},   {69.4f, 5, 69.3f, 3},
      {84.8f, 5, 84.7f, 4}, {99.9f, 5, 84.7f, 4}, {100.2f, 5, 100.1f, 5},
  };
  // The step from 25.1 to 69.4 crosses the leaps at 38.5, 53.9 and 69.3, and needs all three
  // frames to make them.
  for (const Case& c : cases) {
    // Each step of the progress is small enough for one leap a frame.
    for (int i = 0; i < 3; ++i) Advance(c.progress);
    EXPECT_EQ(Spawned("Rock"), c.groups) << "at " << c.progress;
    EXPECT_EQ(Spawned("Spin"), c.groups) << "at " << c.progress;
    EXPECT_NEAR(loop->transform().localPosition().x, c.loopX, 1e-3f) << "at " << c.progress;
    EXPECT_EQ(Spawned("Box"), c.gifts) << "at " << c.progress;
    EXPECT_EQ(Spawned("Pal"), c.gifts) << "at " << c.progress;
  }
  EXPECT_FALSE(loop->isSpawnGift);
}

TEST_F(TrackLoop, APausedRunSpawnsNothingAndALongJumpCatchesUpOneLeapAFrame) {
  spawner->obsCount = 1;
  // The progress is set without Advance, so nothing in this test has started the run yet, and five
  // frames must leave the track empty.
  gm->nowDistance = 50.0f;
  runner.Step(5);
  EXPECT_EQ(Spawned("Spin"), 0);
  EXPECT_EQ(Spawned("Box"), 0);

  Advance(50.0f);  // leaps due at 7.7, 23.1 and 38.5, gifts at 0, 25
  EXPECT_EQ(Spawned("Spin"), 1);
  EXPECT_EQ(Spawned("Box"), 1);
  Advance(50.0f);
  Advance(50.0f);
  EXPECT_EQ(Spawned("Spin"), 3);
  EXPECT_EQ(Spawned("Box"), 2);
  EXPECT_NEAR(loop->transform().localPosition().x, 38.5f, 1e-3f);
  // The next leap is due at 53.9, so a fourth frame at 50 adds nothing.
  Advance(50.0f);
  EXPECT_EQ(Spawned("Spin"), 3);
}

TEST_F(TrackLoop, AGroupOfOneSitsAtTheBallsHeightAndGroupsNeverExceedTheMapsSize) {
  spawner->obsCount = 1;
  PlaceBall({30.0f, 4.0f, 0.0f});
  for (int i = 0; i < 20; ++i) spawner->SpawnObstacle();
  for (engine::GameObject* rock : SpawnedObjects("Rock"))
    EXPECT_FLOAT_EQ(rock->transform().position().y, 4.0f);
  EXPECT_EQ(Spawned("Rock"), 20);
  EXPECT_EQ(Spawned("Spin"), 20);

  spawner->obsCount = 3;
  const int before = Spawned("Rock");
  // Indexed by the number of rocks one call adds, 0 to 3 for an obsCount of 3.
  std::vector<int> sizes(4, 0);
  for (int i = 0; i < 200; ++i) {
    const int n = Spawned("Rock");
    spawner->SpawnObstacle();
    ++sizes[static_cast<std::size_t>(Spawned("Rock") - n)];
  }
  EXPECT_EQ(sizes[0], 0);
  EXPECT_GT(sizes[1], 0);
  EXPECT_GT(sizes[3], 0);
  EXPECT_GT(Spawned("Rock"), before);
}

TEST_F(TrackLoop, DrawsTemplateThenOffsetsThenTheRotatingObstacleInThatOrder) {
  spawner->obstacleList.push_back(
      engine::MakeTemplate("Rock2", [](engine::GameObject& obj) { obj.AddComponent<inkroll::Obstacle>(); }));
  PlaceBall({30.0f, 5.0f, 0.0f});
  e.random().Seed(77);
  // A twin generator with the same seed repeats the draws below, so adding, dropping or swapping a
  // draw in the spawner shifts every later value and fails the test. The ball's height of 5 keeps
  // the rock between -1 and 17, inside the limits checked in the next test.
  engine::Random expected(77);
  spawner->CreateObstacle(2);
  const int kind = expected.Range(0, 2);
  const int a = expected.Range(10, 25);
  const int b = expected.Range(-6, 12);
  const int c = expected.Range(15, 30);
  // Drawn as a float and used as a height of its own, not as an offset from the ball.
  const float y = expected.Range(2.0f, 8.0f);
  const auto placed = SpawnedObjects(kind == 0 ? "Rock" : "Rock2");
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0]->transform().position(), (engine::Vec3{30.0f + a, 5.0f + b, 0.0f}));
  const auto spin = SpawnedObjects("Spin");
  ASSERT_EQ(spin.size(), 1u);
  EXPECT_EQ(spin[0]->transform().position(), (engine::Vec3{30.0f + c, y, 0.0f}));
}

TEST_F(TrackLoop, EveryPlacedObjectStaysBetweenMinusThreeAndEighteen) {
  spawner->obsCount = 6;
  // Both heights lie far outside the limits: an offset of at most 12 from -40, or of at least -6
  // from 30, still misses the range, so offsets alone cannot pass.
  for (float height : {-40.0f, 30.0f}) {
    PlaceBall({20.0f, height, 0.0f});
    for (int i = 0; i < 30; ++i) {
      spawner->SpawnObstacle();
      spawner->SpawnGift();
    }
  }
  for (engine::Transform* child : spawner->transform().children()) {
    const engine::Vec3 p = child->position();
    EXPECT_GE(p.y, -3.0f) << child->gameObject().name();
    EXPECT_LE(p.y, 18.0f) << child->gameObject().name();
    EXPECT_EQ(p.z, 0.0f);
  }
}

TEST_F(TrackLoop, GiftsComeTwentyAheadAndTheirCompanionTenToSeventeenAhead) {
  PlaceBall({40.0f, 2.0f, 0.0f});
  for (int i = 0; i < 40; ++i) spawner->SpawnGift();
  for (engine::GameObject* box : SpawnedObjects("Box")) {
    EXPECT_FLOAT_EQ(box->transform().position().x, 60.0f);
    EXPECT_GE(box->transform().position().y, -1.0f);
    EXPECT_LE(box->transform().position().y, 5.0f);
  }
  for (engine::GameObject* pal : SpawnedObjects("Pal")) {
    const engine::Vec3 p = pal->transform().position();
    EXPECT_GE(p.x, 50.0f);
    EXPECT_LE(p.x, 57.0f);
    // The companion's distance is a whole number, which shows here because the ball stands at a
    // whole x.
    EXPECT_EQ(p.x, static_cast<float>(static_cast<int>(p.x)));
    EXPECT_GE(p.y, 2.0f);
    EXPECT_LE(p.y, 5.0f);
  }
}

TEST_F(TrackLoop, MissingTemplatesLeaveTheirPieceOutWithOneLine) {
  spawner->obstacleList.clear();
  spawner->gift = nullptr;
  spawner->tipsPanel = nullptr;
  testing_support::LogCapture log;
  PlaceBall({10.0f, 2.0f, 0.0f});
  for (int i = 0; i < 3; ++i) {
    spawner->SpawnObstacle();
    spawner->SpawnGift();
  }
  EXPECT_GT(Spawned("Spin"), 0);
  EXPECT_EQ(Spawned("Pal"), 3);
  // Three rounds with three pieces missing give three lines, not nine: each lack is reported once,
  // while the spinning obstacle and the companion still appear.
  EXPECT_EQ(log.lines().size(), 3u);
  EXPECT_TRUE(log.Contains("obstacle kinds"));
  EXPECT_TRUE(log.Contains("gift"));
  EXPECT_TRUE(log.Contains("tips panel"));
  EXPECT_EQ(e.Find("Tip"), nullptr) << "no stray tip outside the canvas";
}

}  // namespace
}  // namespace world_test
