#include <gtest/gtest.h>

#include <functional>

#include "Recorder.h"
#include "platform/engine/core/Engine.h"

namespace {

using engine_test::Recorder;
using Log = std::vector<std::string>;

// One frame that runs exactly one physics step.
constexpr float kStepFrame = 0.02f;

// Runs a callback from Update, once.
class OnUpdate : public engine::Component {
 public:
  explicit OnUpdate(std::function<void(OnUpdate&)> fn) : fn_(std::move(fn)) {}

 protected:
  void Update() override {
    if (auto fn = std::exchange(fn_, nullptr)) fn(*this);
  }

 private:
  std::function<void(OnUpdate&)> fn_;
};

TEST(ComponentLifecycle, RunsHooksInTheDocumentedOrder) {
  Log log;  // outlives the engine, which reports OnDestroy when it goes
  engine::Engine e;
  auto& obj = e.CreateObject("A");
  obj.AddComponent<Recorder>(log, "a");
  EXPECT_EQ(log, (Log{"a.Awake(0)", "a.OnEnable"}));

  log.clear();
  e.Frame(kStepFrame);
  EXPECT_EQ(log, (Log{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));

  log.clear();
  obj.SetActive(false);
  obj.SetActive(true);
  e.Destroy(obj);
  EXPECT_EQ(log, (Log{"a.OnDisable", "a.OnEnable"}));
  log.clear();
  e.Frame(kStepFrame);
  // Marked for destruction, it is no longer updated; it goes at the end of the frame.
  EXPECT_EQ(log, (Log{"a.OnDisable", "a.OnDestroy"}));
}

// Destroys its own object when it is created, as a second copy of a process-long service does.
class SelfRemoving : public engine::Component {
 public:
  explicit SelfRemoving(Log& log) : log_(log) {}

 protected:
  void Awake() override { engine().Destroy(gameObject()); }
  void OnEnable() override { log_.push_back("OnEnable"); }
  void Start() override { log_.push_back("Start"); }
  void Update() override { log_.push_back("Update"); }

 private:
  Log& log_;
};

TEST(ComponentLifecycle, AComponentWhoseObjectIsMarkedForDestructionGetsNoFurtherCalls) {
  Log log;
  engine::Engine e;
  auto& obj = e.CreateObject("Copy");
  obj.AddComponent<Recorder>(log, "sibling");
  log.clear();
  obj.AddComponent<SelfRemoving>(log);
  e.Frame(kStepFrame);
  EXPECT_EQ(log, (Log{"sibling.OnDisable", "sibling.OnDestroy"}));
  EXPECT_EQ(e.objectCount(), 0u);
}

TEST(ComponentLifecycle, ComponentAddedDuringAFrameStartsOnTheNextOne) {
  Log log;  // outlives the engine, which reports OnDestroy when it goes
  engine::Engine e;
  auto& obj = e.CreateObject("A");
  obj.AddComponent<OnUpdate>([&](OnUpdate& self) { self.gameObject().AddComponent<Recorder>(log, "late"); });
  e.Frame(kStepFrame);
  EXPECT_EQ(log, (Log{"late.Awake(0)", "late.OnEnable"}));
  log.clear();
  e.Frame(kStepFrame);
  EXPECT_EQ(log, (Log{"late.Start", "late.FixedUpdate", "late.Update", "late.LateUpdate"}));
}

TEST(ComponentLifecycle, InactiveObjectIsAwakenedOnFirstActivationParentFirst) {
  Log log;  // outlives the engine, which reports OnDestroy when it goes
  engine::Engine e;
  auto& parent = e.CreateObject("Parent");
  parent.SetActive(false);
  parent.AddComponent<Recorder>(log, "parent");
  auto& child = e.CreateObject("Child", &parent.transform());
  child.AddComponent<Recorder>(log, "child");
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());

  parent.SetActive(true);
  EXPECT_EQ(log, (Log{"parent.Awake(0)", "parent.OnEnable", "child.Awake(0)", "child.OnEnable"}));
  log.clear();
  parent.SetActive(false);
  EXPECT_EQ(log, (Log{"child.OnDisable", "parent.OnDisable"}));
}

TEST(ComponentLifecycle, DisabledComponentSkipsUpdatesAndStartsWhenFirstEnabled) {
  Log log;  // outlives the engine, which reports OnDestroy when it goes
  engine::Engine e;
  auto& rec = e.CreateObject("A").AddComponent<Recorder>(log, "a");
  rec.SetEnabled(false);
  e.Frame(kStepFrame);
  EXPECT_EQ(log, (Log{"a.Awake(0)", "a.OnEnable", "a.OnDisable"}));
  log.clear();
  rec.SetEnabled(true);
  e.Frame(kStepFrame);
  EXPECT_EQ(log, (Log{"a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST(ComponentLifecycle, TemplateIsAwakenedOnlyAfterItsBuildSetTheFields) {
  Log log;  // outlives the engine, which reports OnDestroy when it goes
  engine::Engine e;
  const engine::Template recipe{"Coin", [&](engine::GameObject& root) {
                                  root.AddComponent<Recorder>(log, "root").value = 7;
                                  auto& child = root.engine().CreateObject("Shine", &root.transform());
                                  child.AddComponent<Recorder>(log, "child").value = 9;
                                }};
  auto& copy = e.Instantiate(recipe);
  EXPECT_EQ(copy.name(), "Coin");
  EXPECT_EQ(log, (Log{"root.Awake(7)", "root.OnEnable", "child.Awake(9)", "child.OnEnable"}));
}

TEST(ComponentLifecycle, InstantiateUnderParentKeepsTheTemplatePoseInTheWorld) {
  engine::Engine e;
  auto& father = e.CreateObject("Father");
  father.transform().SetLocalPosition({10, 5, 0});
  const engine::Template recipe{"Thing", [](engine::GameObject& root) {
                                  root.transform().SetLocalPosition({1, 2, 0});
                                }};
  auto& kept = e.Instantiate(recipe, &father.transform(), true);
  EXPECT_EQ(kept.transform().position(), (engine::Vec3{1, 2, 0}));
  auto& local = e.Instantiate(recipe, &father.transform(), false);
  EXPECT_EQ(local.transform().position(), (engine::Vec3{11, 7, 0}));
}

TEST(ComponentLifecycle, NeverAwakenedComponentGetsNoOnDestroy) {
  Log log;  // outlives the engine, which reports OnDestroy when it goes
  engine::Engine e;
  auto& obj = e.CreateObject("A");
  obj.SetActive(false);
  obj.AddComponent<Recorder>(log, "a");
  e.Destroy(obj);
  e.Frame(kStepFrame);
  EXPECT_TRUE(log.empty());
}

TEST(ComponentLifecycle, DestroyingAComponentLeavesItsObject) {
  Log log;  // outlives the engine, which reports OnDestroy when it goes
  engine::Engine e;
  auto& obj = e.CreateObject("A");
  auto& rec = obj.AddComponent<Recorder>(log, "a");
  engine::Ref<Recorder> ref(rec);
  e.Destroy(rec);
  EXPECT_EQ(obj.GetComponent<Recorder>(), nullptr);
  e.Frame(kStepFrame);
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_EQ(log.back(), "a.OnDestroy");
  EXPECT_EQ(e.Find("A"), &obj);
}

TEST(ComponentLifecycle, DestroyAndDeactivateDuringAWalkAreSafe) {
  Log log;  // outlives the engine, which reports OnDestroy when it goes
  engine::Engine e;
  auto& victim = e.CreateObject("Victim");
  victim.AddComponent<Recorder>(log, "victim");
  auto& sleeper = e.CreateObject("Sleeper");
  sleeper.AddComponent<Recorder>(log, "sleeper");
  e.CreateObject("Killer").AddComponent<OnUpdate>([&](OnUpdate& self) {
    self.engine().Destroy(victim);
    sleeper.SetActive(false);
    self.engine().Destroy(self.gameObject());
  });
  // The killer acts in the first frame's Update, after the two recorders' Updates.
  e.Frame(kStepFrame);
  e.Frame(kStepFrame);
  EXPECT_EQ(e.Find("Victim"), nullptr);
  EXPECT_EQ(e.Find("Killer"), nullptr);
  EXPECT_EQ(e.objectCount(), 1u);
  EXPECT_EQ(std::count(log.begin(), log.end(), "victim.OnDestroy"), 1);
}

}  // namespace
