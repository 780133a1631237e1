/*
 * Checks the tween clock frame by frame: when a tween starts, which value it shows and on which
 * frame it completes. Values are read through small getters and setters or from the transform,
 * completions as event names with a frame number. The frame count runs on while scaled time stands
 * still, so the two can be told apart in tests that change the time scale. The expected frames
 * follow from 60 frames a second.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "platform/engine/core/Component.h"
#include "platform/tween/TransformTweens.h"

namespace {

using engine::Vec3;
using tween::Ease;
using tween::LoopType;

class TweenTiming : public tween_test::TweenFixture {
 protected:
  float value = 0.0f;
  // Animates the fixture's value from whatever it holds when the tween starts, as the start is
  // read through the getter and not passed in. The handle is returned so that a test can add ease,
  // delay or callbacks before the first frame.
  tween::Handle FloatTo(float end, float seconds) {
    return tweens.To<float>(
        object, [this] { return value; }, [this](float v) { value = v; }, end, seconds);
  }
};

TEST_F(TweenTiming, ATweenCompletesOnTheFrameItsDurationIsReached) {
  auto h = FloatTo(10.0f, 1.0f).OnComplete(Report("done"));
  runner.Step(30);
  // Half way with the default ease, an out-quadratic.
  EXPECT_NEAR(value, 10.0f * tween::Evaluate(tween::kDefaultEase, 0.5f), 1e-3f);
  // The out-quadratic gives 1 - (1 - 0.5)^2 = 0.75, so 7.5 of 10. The number is written out so
  // that a change of the default ease shows here.
  EXPECT_NEAR(value, 7.5f, 1e-3f);
  runner.Step(29);
  // Frame 59 is one short of the duration: a completion here would mean the tween ran a frame
  // early.
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(h.IsActive());
  runner.Step(1);
  EXPECT_EQ(events, (std::vector<std::string>{"done@60"}));
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_FALSE(h.IsActive());
  runner.Step(5);
  // Five more frames add no second completion.
  EXPECT_EQ(events.size(), 1u);
}

// Starts a tween when it starts, as game behaviours do.
class StartsATween : public engine::Component {
 public:
  // The list is held by reference and must outlive the component.
  explicit StartsATween(std::vector<std::string>& events) : events_(events) {}

 protected:
  void Start() override {
    const int made = static_cast<int>(engine().time().frameCount());
    // Reports the frames between making the tween and its completion, not the absolute frame, so
    // the result does not depend on when the component was added.
    tween::DOLocalMoveX(transform(), 1.0f, 0.5f).OnComplete([this, made] {
      events_.push_back(std::to_string(static_cast<int>(engine().time().frameCount()) - made));
    });
  }

 private:
  std::vector<std::string>& events_;
};

TEST_F(TweenTiming, ATweenMadeDuringAFrameStartsThereAndRunsItsFullDuration) {
  runner.Step(3);
  object.AddComponent<StartsATween>(events);
  runner.Step(1);  // Start runs here, the tween shows its start value
  EXPECT_FLOAT_EQ(transform.localPosition().x, 0.0f);
  runner.Step(40);
  // The tween is made on frame 4 and ends on frame 34. The frame in which it is made gives it no
  // time; otherwise the count would be 29.
  EXPECT_EQ(events, (std::vector<std::string>{"30"}));
  EXPECT_FLOAT_EQ(transform.localPosition().x, 1.0f);
}

TEST_F(TweenTiming, TheStartValueIsReadWhenTheDelayHasPassed) {
  auto h = FloatTo(10.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
  runner.Step(15);
  value = 4.0f;  // changed during the delay: the tween starts from here
  runner.Step(15);
  // Frame 30 ends the delay with no time left over, so the tween shows its start, the 4 that was
  // read just then.
  EXPECT_FLOAT_EQ(value, 4.0f);
  runner.Step(30);
  // Half way from 4 to 10 in a linear tween is 7. A start read when the tween was made would give
  // 5.
  EXPECT_NEAR(value, 7.0f, 1e-3f);
  runner.Step(30);
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTiming, TimeScaleZeroFreezesEveryTweenUntilTimeRunsAgain) {
  FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).OnComplete(Report("done"));
  auto seq = tweens.NewSequence(object).AppendInterval(0.5f).AppendCallback(Report("half"));
  runner.Step(15);
  const float frozen = value;
  engine.time().SetTimeScale(0.0f);
  runner.Step(120);
  EXPECT_FLOAT_EQ(value, frozen);
  EXPECT_TRUE(events.empty());
  engine.time().SetTimeScale(1.0f);
  runner.Step(15);
  // 15 frames before the stop, 120 frozen and 15 after it: the interval has its 30 running frames
  // at frame 150. The float tween needs 60 of them and so ends at 180.
  EXPECT_EQ(events, (std::vector<std::string>{"half@150"}));
  runner.Step(30);
  EXPECT_EQ(events.back(), "done@180");
}

TEST_F(TweenTiming, HalfTimeScaleRunsTweensAtHalfSpeed) {
  engine.time().SetTimeScale(0.5f);
  FloatTo(1.0f, 1.0f).OnComplete(Report("done"));
  runner.Step(120);
  EXPECT_EQ(events, (std::vector<std::string>{"done@120"}));
}

// One row of the loop table. Sample times count from the start of the tween in seconds, must
// ascend, and are stepped to one after another.
struct LoopCase {
  const char* name;
  int loops;
  LoopType type;
  // Linear tween from 0 to 1 over 1 s: the value at each sample time, then at the end.
  std::vector<std::pair<float, float>> samples;
  float endValue;
  bool completes;
};

TEST_F(TweenTiming, LoopsRestartYoyoOrAddUp) {
  const LoopCase cases[] = {
      {"restart", 3, LoopType::Restart, {{0.5f, 0.5f}, {1.25f, 0.25f}, {2.75f, 0.75f}}, 1.0f, true},
      {"yoyo", 2, LoopType::Yoyo, {{0.5f, 0.5f}, {1.25f, 0.75f}, {1.75f, 0.25f}}, 0.0f, true},
      {"yoyo odd", 3, LoopType::Yoyo, {{1.5f, 0.5f}, {2.25f, 0.25f}}, 1.0f, true},
      {"incremental", 3, LoopType::Incremental, {{0.5f, 0.5f}, {1.5f, 1.5f}, {2.5f, 2.5f}}, 3.0f, true},
      {"zero means one", 0, LoopType::Restart, {{0.5f, 0.5f}}, 1.0f, true},
      {"infinite yoyo",
       tween::kInfiniteLoops,
       LoopType::Yoyo,
       {{0.5f, 0.5f}, {9.5f, 0.5f}, {10.25f, 0.25f}},
       0.0f,
       false},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(c.name);
    tween::TweenSystem& system = tweens;
    float v = 0.0f;
    bool completed = false;
    auto h = system
                 .To<float>(
                     object, [&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f)
                 .SetEase(Ease::Linear)
                 .SetLoops(c.loops, c.type)
                 .OnComplete([&] { completed = true; });
    float now = 0.0f;
    for (auto [at, expected] : c.samples) {
      // Only the time since the previous sample is stepped, as the runner moves on from where it
      // stands.
      runner.Step(FramesFor(at - now));
      now = at;
      EXPECT_NEAR(v, expected, 1e-3f) << "at " << at << " s";
    }
    // A loop lasts 1 s, so the loop count is also the end time, with 0 counted as 1. The infinite
    // row is looked at after 12 s, where an even number of legs has brought it back to 0.
    const float end = c.completes ? static_cast<float>(c.loops == 0 ? 1 : c.loops) : 12.0f;
    runner.Step(FramesFor(end - now));
    EXPECT_NEAR(v, c.endValue, 1e-3f);
    EXPECT_EQ(completed, c.completes);
    EXPECT_EQ(h.IsActive(), !c.completes);
    // The callbacks refer to locals of this loop body, so the infinite tween must stop before they
    // go out of scope, or the next row's steps would write to them.
    h.Kill();
  }
}

TEST_F(TweenTiming, AYoyoPlaysTheEaseBackwardOnItsReturn) {
  // The pulse of the title's start button: 1 to 1.2 and back, for ever.
  transform.SetLocalScale(Vec3::One());
  tween::DOScale(transform, 1.2f, 1.0f)
      .SetEase(Ease::OutQuad)
      .SetLoops(tween::kInfiniteLoops, LoopType::Yoyo);
  runner.Step(15);
  const float forward = transform.localScale().x;
  runner.Step(60);  // a quarter into the way back: the mirror of three quarters forward
  // 0.25 s into the return gives Evaluate(0.75) = 0.9375 and a scale of 1.1875. Starting the ease
  // afresh for the way back would give 1.2 - 0.2 * 0.4375 = 1.1125.
  EXPECT_NEAR(transform.localScale().x, 1.0f + 0.2f * tween::Evaluate(Ease::OutQuad, 0.75f), 1e-4f);
  EXPECT_NEAR(forward, 1.0f + 0.2f * tween::Evaluate(Ease::OutQuad, 0.25f), 1e-4f);
}

TEST_F(TweenTiming, AZeroDurationTweenLandsOnItsEndAtItsFirstUpdate) {
  FloatTo(5.0f, 0.0f).OnComplete(Report("done"));
  runner.Step(1);
  EXPECT_FLOAT_EQ(value, 5.0f);
  // Even without a duration the tween waits for an update; it does not complete inside the call
  // that makes it.
  EXPECT_EQ(events, (std::vector<std::string>{"done@1"}));
}

TEST_F(TweenTiming, AFloatTweenHandsEveryValueToItsCallback) {
  std::vector<float> seen;
  tweens.Float(object, 0.0f, 1.0f, 2.0f, [&](float v) { seen.push_back(v); }).OnComplete(Report("loaded"));
  runner.Step(120);
  ASSERT_EQ(seen.size(), 120u);
  // The first update already carries a frame of time, so the start value 0 is not handed over and
  // 2 s give exactly 120 values.
  EXPECT_GT(seen.front(), 0.0f);
  EXPECT_FLOAT_EQ(seen.back(), 1.0f);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_EQ(events, (std::vector<std::string>{"loaded@120"}));
}

TEST_F(TweenTiming, OnUpdateRunsAfterEveryAppliedValue) {
  int updates = 0;
  FloatTo(1.0f, 0.5f).SetDelay(0.25f).OnUpdate([&] { ++updates; });
  runner.Step(60);
  // The delay ends on frame 15, which applies the start value and counts as the one extra; frames
  // 16 to 45 give the other 30.
  EXPECT_EQ(updates, 30 + 1);  // from the end of the delay (inclusive) to the end
}

TEST_F(TweenTiming, AFrameStepRoutineRunsEveryUpdateUntilItIsDone) {
  // A wave timer as the coin flight keeps it: stepped with the time that passed since its
  // last step (a whole frame from the first, as it was made between frames), done when
  // ten steps have run.
  float timer = 0.0f;
  int steps = 0;
  runner.Step(1);
  auto h = tweens
               .EveryFrame(object,
                           [&](float dt) {
                             timer += dt;
                             // Returning true ends the routine, and the completion runs on that
                             // same frame.
                             return ++steps == 10;
                           })
               .OnComplete(Report("done"));
  runner.Step(5);
  engine.time().SetTimeScale(0.0f);
  runner.Step(2);  // stepped, with no time
  engine.time().SetTimeScale(1.0f);
  runner.Step(10);
  EXPECT_EQ(steps, 10);
  // Ten steps ran, two of them with a time of zero, so only eight frames of time add up. The first
  // was frame 2, the tenth frame 11.
  EXPECT_NEAR(timer, 8.0f * kFrame, 1e-5f);
  EXPECT_EQ(events, (std::vector<std::string>{"done@11"}));
  EXPECT_FALSE(h.IsActive());
}

}  // namespace
