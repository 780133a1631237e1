/*
 * Steps tween sequences frame by frame and checks when their children and callbacks fire.
 * Callbacks made by Report leave entries of the form name@frame in events, and 60 frames make a
 * second, so "a@60" is one second in. A tween is built first and then handed to a sequence, which
 * puts it at the end of its timeline, beside the last one or at a given second.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "platform/tween/TransformTweens.h"

namespace {

using engine::Vec3;
using Events = std::vector<std::string>;

class SequenceTiming : public tween_test::TweenFixture {
 protected:
  // A tween of nothing that reports when it completes.
  tween::Handle Timed(const std::string& name, float seconds) {
    // The setter does nothing, as only the moment of completion matters.
    return tweens.Float(object, 0.0f, 1.0f, seconds, [](float) {}).OnComplete(Report(name));
  }
};

TEST_F(SequenceTiming, PlacesTweensAndCallbacksOnOneTimeline) {
  auto seq = tweens.NewSequence(object);
  seq.Append(Timed("a", 1.0f))             // 0 to 1
      .Join(Timed("joined", 0.5f))         // 0 to 0.5
      .AppendInterval(1.0f)                // to 2
      .AppendCallback(Report("callback"))  // at 2
      .Append(Timed("b", 0.5f))            // 2 to 2.5
      .Insert(0.25f, Timed("inserted", 0.25f))
      .InsertCallback(1.5f, Report("at 1.5"));
  seq.OnComplete(Report("sequence"));
  // 1 + 1 + 0.5 seconds: the joined and inserted items all end before 2.5 and add no length.
  EXPECT_DOUBLE_EQ(seq.Duration(), 2.5);
  runner.StepSeconds(3.0f);
  EXPECT_EQ(events, (Events{"joined@30", "inserted@30", "a@60", "at 1.5@90", "callback@120", "b@150",
                            "sequence@150"}));
}

TEST_F(SequenceTiming, CallbacksAtTimeZeroRunAtTheFirstUpdate) {
  // "At once, on the next tween update": a sequence of just a callback.
  tweens.NewSequence(object).AppendCallback(Report("now"));
  runner.Step(1);
  EXPECT_EQ(events, (Events{"now@1"}));
}

TEST_F(SequenceTiming, TheTitleOpeningSlidesEachGroupInAtItsSecond) {
  // Logo at 0 s, buttons at 1 s, the start button at 2 s, each over 1 s; the start button
  // then pulses for ever.
  auto& logo = engine.CreateObject("logo").transform();
  auto& button = engine.CreateObject("store").transform();
  auto& start = engine.CreateObject("gameStart").transform();
  logo.SetLocalScale({0, 0, 0});
  start.SetLocalScale({0, 0, 0});
  button.SetLocalPosition({-200, 0, 0});
  // Declared out here because the completion callback fills it in during a later step and the
  // checks read it afterwards.
  tween::Handle pulse;
  auto seq = tweens.NewSequence(object);
  seq.Insert(0.0f, tween::DOScale(logo, 1.0f, 1.0f))
      .Insert(1.0f, tween::DOLocalMoveX(button, 108.0f, 1.0f))
      .Insert(2.0f, tween::DOScale(start, 1.0f, 1.0f).OnComplete([&] {
        // Created only when the scale-up completes, and never added to the sequence, so its
        // endless loop cannot keep the sequence from ending at 3 s.
        pulse = tween::DOScale(start, 1.2f, 1.0f).SetLoops(tween::kInfiniteLoops, tween::LoopType::Yoyo);
      }))
      .InsertCallback(2.0f, Report("lives read"));

  runner.Step(60);
  EXPECT_FLOAT_EQ(logo.localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(button.localPosition().x, -200.0f);  // not moved before its second
  runner.Step(60);
  EXPECT_FLOAT_EQ(button.localPosition().x, 108.0f);
  EXPECT_NEAR(start.localScale().x, 0.0f, 1e-5f);  // it starts on this very frame
  EXPECT_EQ(events, (Events{"lives read@120"}));
  runner.Step(60);
  EXPECT_FLOAT_EQ(start.localScale().x, 1.0f);
  EXPECT_TRUE(pulse.IsActive());
  runner.Step(60);
  EXPECT_NEAR(start.localScale().x, 1.2f, 1e-5f);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTiming, ATweenPlacedInASequenceStartsFromItsValueAtItsTime) {
  transform.SetLocalPosition({0, 0, 0});
  tweens.NewSequence(object)
      .Append(tween::DOLocalMoveY(transform, 10.0f, 1.0f))
      .Append(tween::DOLocalMoveY(transform, 20.0f, 1.0f).SetEase(tween::Ease::Linear));
  // Frame 90 is halfway through the second leg: 10 + 0.5 * (20 - 10) = 15. Had that leg taken its
  // start value when it was built, at y = 0, the result would be 10.
  runner.Step(90);
  // The second leg started from 10, where the first left it.
  EXPECT_NEAR(transform.localPosition().y, 15.0f, 1e-3f);
}

TEST_F(SequenceTiming, ADelayedSequenceShiftsItsWholeTimeline) {
  auto seq = tweens.NewSequence(object);
  // Prepending moves the callback already placed at 0.5 s to 0.75 s; the 1 s delay then makes it
  // 1.75 s, which is frame 105.
  seq.AppendInterval(0.5f).AppendCallback(Report("cb")).PrependInterval(0.25f);
  seq.SetDelay(1.0f);
  runner.StepSeconds(2.0f);
  EXPECT_EQ(events, (Events{"cb@105"}));
}

TEST_F(SequenceTiming, ASequenceInASequenceRunsOnTheOuterClock) {
  auto inner = tweens.NewSequence(object);
  inner.AppendInterval(0.5f).AppendCallback(Report("inner"));
  // The inner callback falls at 1 + 0.5 s, frame 90. The outer one is appended at the inner
  // sequence's end, so both share that frame and the inner one must come first.
  tweens.NewSequence(object).AppendInterval(1.0f).Append(inner).AppendCallback(Report("outer"));
  runner.StepSeconds(2.0f);
  EXPECT_EQ(events, (Events{"inner@90", "outer@90"}));
}

TEST_F(SequenceTiming, ARestartingSequenceRewindsAndRunsItsCallbacksEachLoop) {
  transform.SetLocalPosition({0, 0, 0});
  auto seq = tweens.NewSequence(object);
  seq.Append(tween::DOLocalMoveX(transform, 4.0f, 0.5f).SetEase(tween::Ease::Linear))
      .AppendCallback(Report("end of pass"));
  seq.SetLoops(3).OnComplete(Report("done"));
  runner.Step(45);  // a quarter into the second pass
  // A pass takes 30 frames, so frame 45 is 15 frames into the second one, and x reads 2 because
  // that pass began again from 0.
  EXPECT_NEAR(transform.localPosition().x, 2.0f, 1e-3f);
  runner.Step(60);
  // Three passes end at frame 90, and the steps on to 105 add nothing more: "done" comes once,
  // after the last pass's own callback.
  EXPECT_EQ(events, (Events{"end of pass@30", "end of pass@60", "end of pass@90", "done@90"}));
  EXPECT_FLOAT_EQ(transform.localPosition().x, 4.0f);
}

TEST_F(SequenceTiming, DelayedCallRunsOnceAfterItsDelay) {
  tweens.DelayedCall(object, 0.8f, Report("gift panel"));
  // 0.8 s is frame 48; running on to frame 120 shows that the call does not repeat.
  runner.StepSeconds(2.0f);
  EXPECT_EQ(events, (Events{"gift panel@48"}));
}

TEST_F(SequenceTiming, AKilledChildIsLeftOutWhileTheRestRuns) {
  auto child = Timed("child", 0.5f);
  auto seq = tweens.NewSequence(object);
  seq.Append(child).AppendCallback(Report("after"));
  runner.Step(10);
  child.Kill();
  // The callback keeps the 0.5 s place it got when appended: killing the child at frame 10 neither
  // pulls it forward nor lets the child report completion.
  runner.Step(30);
  EXPECT_EQ(events, (Events{"after@30"}));
}

}  // namespace
