/*
 * Tests an index of the things on the track that is brought up to date from the spawner's
 * children. Update takes in what was placed since the last call and tells whether there was
 * anything new; Between then answers for a range of x. The fixture builds a bare engine with one
 * spawner, and the tests place, hide and move its children between updates.
 */
#include "autoplay/TrackIndex.h"

#include <gtest/gtest.h>

#include "platform/engine/harness/HeadlessRunner.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "world/Friend.h"
#include "world/Gift.h"
#include "world/Obstacle.h"
#include "world/ObstacleManager.h"

namespace {

class TrackIndexTest : public ::testing::Test {
 protected:
  TrackIndexTest() : runner(engine) {
    auto& obj = engine.CreateObject("ObstacleManager");
    spawner = &obj.AddComponent<inkroll::ObstacleManager>();
  }
  engine::GameObject& Place(const char* name, float x, float y, bool hazard) {
    // Made a child of the spawner, since that is where the index looks for things.
    engine::GameObject& obj = engine.CreateObject(name, &spawner->transform());
    obj.transform().SetPosition({x, y, 0.0f});
    obj.AddComponent<engine::CircleCollider2D>().SetRadius(0.4f);
    if (hazard) {
      obj.AddComponent<inkroll::Obstacle>();
    } else {
      obj.AddComponent<inkroll::Gift>();
    }
    return obj;
  }

  // Declared before the runner, which is constructed from it; members are built in the order of
  // their declaration.
  engine::Engine engine;
  engine::HeadlessRunner runner;
  inkroll::ObstacleManager* spawner = nullptr;
  inkroll::autoplay::TrackIndex index;
};

TEST_F(TrackIndexTest, ReturnsWhatLiesInReachInXOrderAndTellsWhatIsNew) {
  Place("Far", 40.0f, 1.0f, true);
  Place("Behind", -10.0f, 0.0f, true);
  Place("Near", 8.0f, 2.0f, true);
  Place("Gift", 5.0f, 0.5f, false);
  EXPECT_TRUE(index.Update(engine));
  // The smallest x among the hazards this update found (40, -10 and 8), not that of the last one
  // placed.
  EXPECT_FLOAT_EQ(index.newestHazardX(), -10.0f);
  EXPECT_FALSE(index.Update(engine));  // nothing placed since

  auto things = index.Between(0.0f, 20.0f);
  ASSERT_EQ(things.size(), 2u);
  EXPECT_FLOAT_EQ(things[0].position.x, 5.0f);
  EXPECT_FALSE(things[0].hazard);
  EXPECT_FLOAT_EQ(things[1].position.x, 8.0f);
  EXPECT_TRUE(things[1].hazard);
  EXPECT_NEAR(things[1].radius, 0.4f, 1e-6f);

  engine::GameObject& later = Place("Later", 12.0f, 0.0f, true);
  EXPECT_TRUE(index.Update(engine));
  // Only the hazards new to this update count: 12, although -10 is still in the index.
  EXPECT_FLOAT_EQ(index.newestHazardX(), 12.0f);
  later.SetActive(false);  // hidden, or a taken gift: left out
  EXPECT_EQ(index.Between(0.0f, 20.0f).size(), 2u);
}

// A companion leaves the spawner's children when it goes back to the pool, which moves the
// later children down, and comes back as its newest child when it is placed again: neither
// may index anything twice.
TEST_F(TrackIndexTest, ChildrenThatMoveDownOrComeBackAreIndexedOnce) {
  engine::GameObject& companion = engine.CreateObject("Friend", &spawner->transform());
  companion.transform().SetPosition({3.0f, 1.0f, 0.0f});
  companion.AddComponent<inkroll::Friend>();
  for (int i = 0; i < 20; ++i) Place("Obstacle", 10.0f + static_cast<float>(i), 0.0f, true);
  EXPECT_TRUE(index.Update(engine));

  engine::GameObject& pool = engine.CreateObject("Pool");
  // The companion was child 0, so the 20 obstacles move from places 1 to 20 down to 0 to 19.
  companion.transform().SetParent(&pool.transform(), false);
  EXPECT_FALSE(index.Update(engine));
  // It returns as child 20 and the gift follows as child 21, so only the gift is new to the index.
  companion.transform().SetParent(&spawner->transform(), false);
  Place("Gift", 40.0f, 0.0f, false);
  EXPECT_TRUE(index.Update(engine));
  EXPECT_FALSE(index.Update(engine));

  const auto things = index.Between(0.0f, 50.0f);
  ASSERT_EQ(things.size(), 22u);  // 20 obstacles, the gift and the companion, each once
  for (std::size_t i = 0; i < 20; ++i) EXPECT_FLOAT_EQ(things[i].position.x, 10.0f + static_cast<float>(i));
  EXPECT_FLOAT_EQ(things[20].position.x, 40.0f);
  // The companion comes after the things sorted by x, although its x of 3 is the smallest.
  EXPECT_FLOAT_EQ(things[21].position.x, 3.0f);
}

}  // namespace
