/*
 * Examines how Singleton finds a service: Instance searches the given engine for an active copy
 * and returns null if there is none. The tests cover surplus copies, scenes without the service,
 * inactive objects, scene changes, a lookup from within Awake and two engines side by side.
 * Components are added directly or come with the two scenes that the fixture registers, of which
 * only Main has a Radio.
 */
#include "foundation/Singleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/harness/HeadlessRunner.h"
#include "support/LogCapture.h"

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
  // Runs while AddComponent is still at work, so the lookup must already find a component that its
  // creator has not yet been handed.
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
  // The lookup itself picks the first copy and condemns the rest; the second copy's whole object
  // goes, not just its component, once the step has run.
  EXPECT_EQ(Radio::Instance(e), &first);
  runner.Step();
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(Radio::Instance(e), &first);
}

TEST_F(SingletonLookup, ASceneWithoutTheServiceGetsNothingAndOneLine) {
  testing_support::LogCapture log;
  runner.LoadScene("Map1");
  // Counted after the load, so that only objects made by the lookups could change it.
  const std::size_t objects = e.objectCount();
  EXPECT_EQ(Radio::Instance(e), nullptr);
  EXPECT_EQ(Radio::Instance(e), nullptr);  // asked every frame, it says so once
  EXPECT_EQ(e.objectCount(), objects) << "nothing is made in its place";
  EXPECT_EQ(log.lines(), std::vector<std::string>{
                             "SERVICES: scene \"Map1\" has no active Radio; what asks for it does nothing"});

  runner.LoadScene("Main");
  EXPECT_NE(Radio::Instance(e), nullptr);
  runner.LoadScene("Map1");
  EXPECT_EQ(Radio::Instance(e), nullptr);
  // Leaving Map1 and coming back does not repeat the line, even though a Radio was found in
  // between.
  EXPECT_EQ(log.lines().size(), 1u) << "one line per service and scene";
}

TEST_F(SingletonLookup, CopyOnAnInactiveObjectIsNotFound) {
  auto& hidden = e.CreateObject("Hidden");
  hidden.AddComponent<Radio>();
  hidden.SetActive(false);
  EXPECT_EQ(Radio::Instance(e), nullptr);
  // The failed lookup above must not be remembered as final: once active again, the same copy is
  // found.
  hidden.SetActive(true);
  EXPECT_EQ(Radio::Instance(e), hidden.GetComponent<Radio>());
}

TEST_F(SingletonLookup, NeverReturnsTheInstanceOfAPreviousScene) {
  runner.LoadScene("Main");
  Radio* old = Radio::Instance(e);
  ASSERT_NE(old, nullptr);
  EXPECT_EQ(old->gameObject().name(), "Host");
  // From here on old points into a scene that has been left, so it is not read again.
  runner.LoadScene("Map1");
  EXPECT_EQ(Radio::Instance(e), nullptr);
  runner.LoadScene("Main");
  Radio* fresh = Radio::Instance(e);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->station, 0);
}

TEST_F(SingletonLookup, AwakeMayAskForItsOwnInstance) {
  Eager& eager = e.CreateObject("Eager").AddComponent<Eager>();
  EXPECT_EQ(eager.seenInAwake, &eager);
  EXPECT_EQ(Eager::Instance(e), &eager);
}

TEST_F(SingletonLookup, InstancesOfAnotherEngineAreNotReturned) {
  Radio& mine = e.CreateObject("Mine").AddComponent<Radio>();
  EXPECT_EQ(Radio::Instance(e), &mine);
  engine::Engine other;
  // The first engine's Radio has already been looked up, so a result shared by all engines would
  // wrongly appear here.
  EXPECT_EQ(Radio::Instance(other), nullptr);
  Radio& theirs = other.CreateObject("Theirs").AddComponent<Radio>();
  EXPECT_EQ(Radio::Instance(other), &theirs);
  // Asking the first engine again shows that the other engine's lookup did not displace its
  // answer.
  EXPECT_EQ(Radio::Instance(e), &mine);
}

}  // namespace
