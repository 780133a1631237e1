/*
 * Exercises the object pool inside a headless engine: GetObject hands out a copy or a waiting
 * object, and PushObject files one under a name. The filed objects sit in a class-wide table that
 * outlives a scene, so the fixture resets it around each test and loads a scene that holds a pool.
 * The tests then look at that table, at the objects' active state and parents, and at what happens
 * to entries whose scene has gone.
 */
#include "foundation/Pool.h"

#include <gtest/gtest.h>

#include "platform/engine/harness/HeadlessRunner.h"
#include "scenes/GameServices.h"

namespace {

using inkroll::Pool;

class PoolFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    inkroll::scenes::ResetClassWideState();
    // The obstacle is a child of the pool's own object, which is what gets it filed on the first
    // update.
    e.scenes().Register({"Map1", 1, [](engine::Engine& en) {
                           auto& holder = en.CreateObject("Pool");
                           holder.AddComponent<Pool>();
                           en.CreateObject("Obstacle", &holder.transform());
                         }});
    e.scenes().Register(
        {"Map2", 2, [](engine::Engine& en) { en.CreateObject("Pool").AddComponent<Pool>(); }});
    runner.LoadScene("Map1");
    runner.Step();  // the pool's first update files its children
    // Made after the load, so it belongs to the running scene; the test that changes scenes makes
    // a new spawner.
    father = &e.CreateObject("Spawner");
  }
  void TearDown() override { inkroll::scenes::ResetClassWideState(); }

  // Dereferences without a check, so a scene with an active pool must be loaded.
  Pool& pool() { return *Pool::Instance(e); }

  const engine::Template companion{"Friend", [](engine::GameObject&) {}};
  // Declared before the runner, which takes a reference to it and so is destroyed first.
  engine::Engine e;
  engine::HeadlessRunner runner{e};
  engine::GameObject* father = nullptr;
};

TEST_F(PoolFixture, InitFilesThePoolsChildrenInactive) {
  ASSERT_EQ(Pool::pool().count("Obstacle"), 1u);
  auto* obstacle = Pool::pool()["Obstacle"].front().Get();
  ASSERT_NE(obstacle, nullptr);
  EXPECT_FALSE(obstacle->activeSelf());
}

TEST_F(PoolFixture, CopyCarriesTheTemplateNameAndIsActiveUnderFather) {
  engine::GameObject& copy = pool().GetObject(companion, &father->transform());
  EXPECT_EQ(copy.name(), "Friend");
  EXPECT_TRUE(copy.activeInHierarchy());
  EXPECT_EQ(copy.transform().parent(), &father->transform());
}

TEST_F(PoolFixture, KeepsTheLastPooledObjectOfEveryName) {
  auto& a = pool().GetObject(companion, &father->transform());
  pool().PushObject("Friend", a);
  // One waiting: a new copy is made and the pooled one stays.
  auto& b = pool().GetObject(companion, &father->transform());
  EXPECT_NE(&b, &a);
  EXPECT_FALSE(a.activeSelf());
  EXPECT_EQ(a.transform().parent(), &pool().transform());

  pool().PushObject("Friend", b);
  // Two waiting: the one pushed first comes back.
  auto& c = pool().GetObject(companion, &father->transform());
  EXPECT_EQ(&c, &a);
  EXPECT_TRUE(c.activeSelf());
  // Of the two that waited, a went out and b stays, so the name keeps one object.
  EXPECT_EQ(Pool::pool()["Friend"].size(), 1u);
}

TEST_F(PoolFixture, PushingKeepsWorldPositionAndFilesTwiceWhenPushedTwice) {
  auto& obj = e.CreateObject("Thing");
  obj.transform().SetPosition({3, 4, 0});
  pool().PushObject("New", obj);
  pool().PushObject("New", obj);
  // The pool does not look for duplicates: one object pushed twice takes two places.
  EXPECT_EQ(Pool::pool()["New"].size(), 2u);
  // Filing moves an object under the pool, and its world position must survive the change of
  // parent.
  EXPECT_EQ(obj.transform().position(), (engine::Vec3{3, 4, 0}));
}

TEST_F(PoolFixture, NeverHandsOutObjectsDestroyedWithAnEarlierScene) {
  auto& a = pool().GetObject(companion, &father->transform());
  auto& b = pool().GetObject(companion, &father->transform());
  pool().PushObject("Friend", a);
  pool().PushObject("Friend", b);
  // With two waiting, the next request would reuse one, so stale entries would be handed out if
  // the pool did not pass over them.
  ASSERT_EQ(Pool::pool()["Friend"].size(), 2u);

  runner.LoadScene("Map2");
  runner.Step();
  auto& spawner = e.CreateObject("Spawner");
  auto& first = pool().GetObject(companion, &spawner.transform());
  EXPECT_EQ(first.name(), "Friend");
  EXPECT_EQ(&first.engine(), &e);
  pool().PushObject("Friend", first);

  runner.LoadScene("Map1");
  runner.Step();
  // A null father is allowed, and the copy is still active.
  auto& again = pool().GetObject(companion, nullptr);
  EXPECT_TRUE(again.activeInHierarchy());
  EXPECT_FALSE(again.isDestroying());
}

TEST_F(PoolFixture, ClearForgetsNamesButLeavesObjects) {
  auto& a = pool().GetObject(companion, &father->transform());
  pool().PushObject("Friend", a);
  engine::Ref<engine::GameObject> ref(a);
  pool().Clear();
  EXPECT_TRUE(Pool::pool().empty());
  // Destruction takes effect during a step, so without this the check below would prove nothing.
  runner.Step();
  EXPECT_TRUE(ref);
}

}  // namespace
