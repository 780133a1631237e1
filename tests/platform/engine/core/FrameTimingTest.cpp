#include <gtest/gtest.h>

#include "platform/engine/core/Engine.h"
#include "platform/engine/harness/HeadlessRunner.h"

namespace {

class StepCounter : public engine::Component {
 public:
  int steps = 0;
  int frames = 0;
  float stepTime = 0.0f;

 protected:
  void FixedUpdate() override {
    ++steps;
    // Read inside a step, where it must be the fixed step length and not the frame time.
    stepTime = engine().time().deltaTime();
  }
  void Update() override { ++frames; }
};

class Delayed : public engine::Component {
 public:
  int fired = 0;
  void Fire() { ++fired; }
};

TEST(FrameTiming, FiftyPhysicsStepsPerSecondAtAnyFrameRate) {
  // A step lasts 0.02 s, so a 1/60 s frame sometimes runs no step and a 1/30 s frame sometimes
  // runs two; the total over a second must still be 50.
  for (const float frameTime : {1.0f / 60.0f, 1.0f / 30.0f, 1.0f / 144.0f}) {
    engine::Engine e;
    auto& counter = e.CreateObject("C").AddComponent<StepCounter>();
    engine::HeadlessRunner runner(e, frameTime);
    runner.Step();  // Start
    // Drops any step from the starting frame, so only the measured second counts.
    counter.steps = 0;
    runner.StepSeconds(1.0f);
    EXPECT_EQ(counter.steps, 50) << "frame time " << frameTime;
    EXPECT_FLOAT_EQ(counter.stepTime, 0.02f);
  }
}

TEST(FrameTiming, TimeScaleZeroStopsStepsAndScaledTimers) {
  engine::Engine e;
  auto& counter = e.CreateObject("C").AddComponent<StepCounter>();
  auto& delayed = e.CreateObject("D").AddComponent<Delayed>();
  engine::HeadlessRunner runner(e);
  runner.Step();
  // Queued before time stops: the 2 s at scale zero must not use up the delay, and the later 0.6 s
  // must.
  delayed.Invoke(&Delayed::Fire, 0.5f);
  e.time().SetTimeScale(0.0f);
  const int stepsBefore = counter.steps;
  runner.StepSeconds(2.0f);
  EXPECT_EQ(counter.steps, stepsBefore);
  EXPECT_EQ(delayed.fired, 0);
  EXPECT_GT(counter.frames, 100);  // frames still run
  e.time().SetTimeScale(1.0f);
  runner.StepSeconds(0.6f);
  EXPECT_EQ(delayed.fired, 1);
}

// A game left running for days keeps both clocks counting: after six days of play (2^19 s,
// where a float sum of 1/60 s frames stops moving) ten more seconds of frames still count
// ten seconds, real and scaled, to within the float reading's 1/16 s.
TEST(FrameTiming, BothClocksKeepCountingAfterDaysOfFrames) {
  engine::Engine e;
  // Nearly seven days in one frame: real time counts a long frame in full, scaled time counts it as
  // a third of a second, here times two million.
  e.time().SetTimeScale(2'000'000.0f);
  e.Frame(600'000.0f);
  e.time().SetTimeScale(1.0f);
  const float realBefore = e.time().unscaledTime();
  const float scaledBefore = e.time().time();
  ASSERT_GT(realBefore, 524'288.0f);
  ASSERT_GT(scaledBefore, 524'288.0f);
  engine::HeadlessRunner runner(e, 1.0f / 60.0f);
  for (int frame = 0; frame < 600; ++frame) runner.Step();
  EXPECT_NEAR(e.time().unscaledTime() - realBefore, 10.0f, 0.0625f);
  EXPECT_NEAR(e.time().time() - scaledBefore, 10.0f, 0.0625f);
}

TEST(FrameTiming, LongFrameIsCappedInsteadOfCatchingUp) {
  engine::Engine e;
  auto& counter = e.CreateObject("C").AddComponent<StepCounter>();
  e.Frame(0.0f);
  // Catching up fully would take 250 steps of 0.02 s.
  e.Frame(5.0f);  // a five-second hitch
  EXPECT_LE(counter.steps, engine::Engine::kMaxStepsPerFrame);
  EXPECT_FLOAT_EQ(e.time().deltaTime(), engine::Time::kMaximumDeltaTime);
}

TEST(FrameTiming, InvocationIsCancelledWhenItsObjectIsDestroyed) {
  engine::Engine e;
  engine::HeadlessRunner runner(e);
  auto& a = e.CreateObject("A").AddComponent<Delayed>();
  auto& b = e.CreateObject("B").AddComponent<Delayed>();
  engine::Ref<Delayed> aRef(a);
  a.Invoke(&Delayed::Fire, 1.0f);
  b.Invoke(&Delayed::Fire, 1.0f);
  // Of b's two calls this one fires within the first 0.5 s; the 1 s call is still pending when
  // CancelInvoke drops it, or the count would reach 2 by 1.5 s.
  b.Invoke(&Delayed::Fire, 0.1f);
  EXPECT_TRUE(a.IsInvoking());
  e.Destroy(a.gameObject());
  runner.StepSeconds(0.5f);
  EXPECT_EQ(b.fired, 1);
  b.CancelInvoke();
  runner.StepSeconds(1.0f);
  EXPECT_EQ(b.fired, 1);
  EXPECT_FALSE(aRef);
}

}  // namespace

namespace {

// A system that installs another one from inside its own step, as lazily installed
// services do when a contact call first uses them.
class Installer : public engine::EngineSystem {
 public:
  Installer() : engine::EngineSystem(engine::SystemPlace::kPhysics) {}
  int added = 0;
  void FixedStep(engine::Engine& e, float) override {
    // Before, at and after its own place.
    for (int i = 0; i < 16; ++i) {
      const auto place = i % 3 == 0   ? engine::SystemPlace::kPreferences
                         : i % 3 == 1 ? engine::SystemPlace::kPhysics
                                      : engine::SystemPlace::kAdNetworks;
      e.AddSystem(std::make_unique<engine::EngineSystem>(place));
    }
    ++added;
  }
};

TEST(FrameTiming, SystemsAddedDuringAPhaseAreSafe) {
  engine::Engine e;
  auto& installer = e.AddSystem(std::make_unique<Installer>());
  // The frame equals one physics step, so four frames give four steps and 64 new systems, while
  // the installer reference must stay valid.
  engine::HeadlessRunner runner(e, 0.02f);
  runner.Step(4);
  EXPECT_EQ(installer.added, 4);
}

}  // namespace
