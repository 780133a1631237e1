#include "foundation/Singleton.h"

#include <gtest/gtest.h>

#include "platform/engine/harness/HeadlessRunner.h"

namespace {

class Radio : public inkroll::Singleton<Radio> {
 public:
  int station = 0;
};

// A service whose Awake asks for its own instance, as services that set themselves up do.
class Eager : public inkroll::Singleton<Eager> {
 public:
  Eager* seenInAwake = nullptr;

 protected:
  void Awake() override { seenInAwake = Instance(engine()); }
};

class SingletonLookup : public ::testing::Test {
 protected:
  void SetUp() override {
    e.scenes().Register(
        {"Main", 0, [](engine::Engine& en) { en.CreateObject("Host").AddComponent<Radio>(); }});
    e.scenes().Register({"Map1", 1, [](engine::Engine& en) { en.CreateObject("Other"); }});
  }
  engine::Engine e;
  engine::HeadlessRunner runner{e};
};

TEST_F(SingletonLookup, KeepsTheFirstListedCopyAndDestroysTheOthersObjects) {
  auto& first = e.CreateObject("First").AddComponent<Radio>();
  auto& second = e.CreateObject("Second").AddComponent<Radio>();
  engine::Ref<engine::GameObject> secondObject(second.gameObject());
  EXPECT_EQ(Radio::Instance(e), &first);
  runner.Step();
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(Radio::Instance(e), &first);
}

TEST_F(SingletonLookup, CreatesANamedHolderWhenThereIsNone) {
  Radio* created = Radio::Instance(e);
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->gameObject().name(), "[singleton]Radio");
  EXPECT_EQ(Radio::Instance(e), created);
  EXPECT_EQ(e.objectCount(), 1u);
}

TEST_F(SingletonLookup, CopyOnAnInactiveObjectIsNotFound) {
  auto& hidden = e.CreateObject("Hidden");
  auto& sleeping = hidden.AddComponent<Radio>();
  hidden.SetActive(false);
  Radio* found = Radio::Instance(e);
  EXPECT_NE(found, &sleeping);
  EXPECT_EQ(found->gameObject().name(), "[singleton]Radio");
}

TEST_F(SingletonLookup, NeverReturnsTheInstanceOfAPreviousScene) {
  runner.LoadScene("Main");
  Radio* old = Radio::Instance(e);
  old->station = 5;
  EXPECT_EQ(old->gameObject().name(), "Host");
  runner.LoadScene("Map1");
  Radio* fresh = Radio::Instance(e);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->station, 0);
  EXPECT_EQ(fresh->gameObject().name(), "[singleton]Radio");
  // The created holder belongs to the scene and dies with it too.
  runner.LoadScene("Main");
  EXPECT_EQ(Radio::Instance(e)->gameObject().name(), "Host");
}

TEST_F(SingletonLookup, AwakeMayAskForItsOwnInstance) {
  Eager* eager = Eager::Instance(e);
  EXPECT_EQ(eager->seenInAwake, eager);
  EXPECT_EQ(e.FindObjectsOfType<Eager>().size(), 1u);
}

TEST_F(SingletonLookup, InstancesOfAnotherEngineAreNotReturned) {
  Radio* mine = Radio::Instance(e);
  engine::Engine other;
  Radio* theirs = Radio::Instance(other);
  EXPECT_NE(theirs, mine);
  EXPECT_EQ(&theirs->engine(), &other);
}

}  // namespace
