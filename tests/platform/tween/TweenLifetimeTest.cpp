/*
 * Pins down when a tween ends early and what still runs then: kills by handle, by target or for
 * the whole system, destroyed targets and owners, and scene loads. Tweens report their completion
 * into the fixture's event list with the frame number, so a test compares the list with the exact
 * frames expected. Time runs at 60 frames a second from frame 0, and killing without completing
 * must leave both the list and the animated value as they were.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "platform/tween/TransformTweens.h"

namespace {

using engine::Vec3;
using Events = std::vector<std::string>;

class TweenLifetime : public tween_test::TweenFixture {};

TEST_F(TweenLifetime, KillAllStopsEveryTweenWithoutCompletingAny) {
  auto& other = engine.CreateObject("other").transform();
  auto move = tween::DOMove(transform, {5, 0, 0}, 1.0f).OnComplete(Report("move"));
  auto forever =
      tween::DOScale(other, 2.0f, 0.5f).SetLoops(tween::kInfiniteLoops).OnComplete(Report("forever"));
  auto child = tween::DOLocalMoveY(other, 3.0f, 1.0f).OnComplete(Report("child"));
  auto seq = tweens.NewSequence(object);
  // Once appended, the child runs on the sequence's time: it covers 0.5 s to 1.5 s, so the
  // callback would be due at frame 90.
  seq.AppendInterval(0.5f).Append(child).AppendCallback(Report("callback"));
  seq.OnComplete(Report("sequence"));
  auto call = tweens.DelayedCall(object, 0.5f, Report("delayed"));
  auto waiting = tween::DOMoveX(other, 1.0f, 1.0f).SetDelay(2.0f).OnComplete(Report("waiting"));
  // At frame 40 only the delayed call is due (0.5 s, frame 30). The others are caught in different
  // states: running, looping, held by a sequence and still waiting out a delay.
  runner.Step(40);
  EXPECT_EQ(events, (Events{"delayed@30"}));
  events.clear();

  const Vec3 where = transform.position();
  tweens.KillAll();
  for (const tween::Handle& h : {move, forever, child, tween::Handle(seq), call, waiting})
    EXPECT_FALSE(h.IsActive());
  // Five seconds is longer than any finite tween here needed, the delayed one included (2 s + 1
  // s), so a survivor would have reported.
  runner.StepSeconds(5.0f);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(transform.position(), where);  // left where it was, not jumped to its end
  EXPECT_EQ(tweens.activeCount(), 0u);

  // New tweens run as before.
  tween::DOMoveX(transform, 0.0f, 0.5f).OnComplete(Report("after"));
  runner.Step(30);
  // 40 frames, then 300, then 30 for the new tween make 370.
  EXPECT_EQ(events, (Events{"after@370"}));
}

TEST_F(TweenLifetime, KillAllFromInsideACallbackStopsTheRestOfThatUpdate) {
  // The gift panel's close: kill everything, then move on (which may start new tweens).
  tweens.DelayedCall(object, 0.5f, [&] {
    tweens.KillAll();
    // Started after the kill and inside the same update, this call must survive and still run on
    // frame 30. KillAll therefore has to reach the tweens that exist when it is called, not those
    // added later in that update.
    tweens.DelayedCall(object, 0.0f, Report("next map"));
  });
  // Due on the same frame as the call that kills it, but made after it, so it shows that an update
  // already under way skips tweens killed in its course.
  tweens.DelayedCall(object, 0.5f, Report("same frame, killed"));
  tweens.DelayedCall(object, 1.0f, Report("later, killed"));
  runner.StepSeconds(2.0f);
  EXPECT_EQ(events, (Events{"next map@30"}));
}

TEST_F(TweenLifetime, KillStopsOneTweenWhereItIsOrCompletesIt) {
  auto& other = engine.CreateObject("other").transform();
  auto stopped = tween::DOLocalMoveX(transform, 10.0f, 1.0f).OnComplete(Report("stopped"));
  auto completed = tween::DOLocalMoveX(other, 10.0f, 1.0f).OnComplete(Report("completed"));
  auto& third = engine.CreateObject("third").transform();
  auto forever = tween::DOLocalMoveX(third, 10.0f, 1.0f)
                     .SetLoops(tween::kInfiniteLoops, tween::LoopType::Incremental)
                     .OnComplete(Report("forever"));
  runner.Step(30);
  const float half = transform.localPosition().x;
  stopped.Kill();
  // Passing true puts the end value in place and runs the completion inside the call, which is why
  // both events carry frame 30 and stand in the order of the kills.
  completed.Kill(true);
  // An infinite tween has no last loop to jump to. It is 0.5 s into its first loop, so the end it
  // lands on is 10, with no further increment added.
  forever.Kill(true);  // to the end of the loop it is in
  EXPECT_EQ(events, (Events{"completed@30", "forever@30"}));
  EXPECT_FLOAT_EQ(other.localPosition().x, 10.0f);
  EXPECT_FLOAT_EQ(third.localPosition().x, 10.0f);
  runner.Step(60);
  EXPECT_FLOAT_EQ(transform.localPosition().x, half);
  EXPECT_EQ(events.size(), 2u);
  // A dead handle ignores everything asked of it.
  stopped.Kill(true);
  // Chaining still works on a dead handle, but the callback given here is neither stored for later
  // nor run at once.
  stopped.SetLoops(3).OnComplete(Report("never"));
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(TweenLifetime, KillByTargetStopsOnlyThatTargetsTweens) {
  auto& other = engine.CreateObject("other").transform();
  tween::DOLocalMoveX(transform, 1.0f, 1.0f).OnComplete(Report("mine"));
  tween::DOScale(transform, 2.0f, 1.0f).OnComplete(Report("mine too"));
  tween::DOLocalMoveX(other, 1.0f, 1.0f).OnComplete(Report("other"));
  // The result is the number of tweens killed: the move and the scale on this transform, not the
  // move on the other one.
  EXPECT_EQ(tweens.Kill(transform), 2);
  runner.Step(60);
  EXPECT_EQ(events, (Events{"other@60"}));
}

TEST_F(TweenLifetime, KillingASequenceKillsWhatItHolds) {
  auto child = tween::DOLocalMoveX(transform, 1.0f, 1.0f).OnComplete(Report("child"));
  auto seq = tweens.NewSequence(object);
  seq.Append(child);
  runner.Step(10);
  seq.Kill();
  // The child's own handle goes dead at once, without a frame in between, and its completion is
  // not reported.
  EXPECT_FALSE(child.IsActive());
  runner.Step(60);
  EXPECT_TRUE(events.empty());
}

TEST_F(TweenLifetime, ATweenWhoseTargetIsDestroyedStopsQuietly) {
  auto& doomed = engine.CreateObject("doomed");
  auto h = tween::DOLocalMoveX(doomed.transform(), 1.0f, 1.0f).OnComplete(Report("never"));
  float counted = 0.0f;
  // A counter bound to a component that dies with its object: no write after it is gone.
  auto& holder = engine.CreateObject("holder");
  // The target here is a component and the value goes to a plain variable, so the tween must
  // notice the loss of its target even though the write itself could still succeed.
  tweens.Float(holder.transform(), 0.0f, 100.0f, 1.0f, [&](float v) { counted = v; })
      .OnComplete(Report("never"));
  runner.Step(10);
  engine.Destroy(doomed);
  engine.Destroy(holder);
  // The value is sampled after the first update that follows the destruction; from there on it
  // must stand still.
  runner.Step(1);
  const float last = counted;
  EXPECT_FALSE(h.IsActive());
  runner.Step(100);
  EXPECT_FLOAT_EQ(counted, last);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenLifetime, ASequenceCarriesOnWhenOneChildsTargetIsDestroyed) {
  auto& doomed = engine.CreateObject("doomed");
  auto seq = tweens.NewSequence(object);
  seq.Append(tween::DOLocalMoveX(doomed.transform(), 1.0f, 1.0f).OnComplete(Report("child")))
      .AppendCallback(Report("after"));
  runner.Step(10);
  engine.Destroy(doomed);
  runner.StepSeconds(1.5f);
  // The lost child keeps its place in the timeline: the callback waits for the full 1 s (frame 60)
  // instead of moving up to the frame after the destruction, and the child's completion is not
  // reported.
  EXPECT_EQ(events, (Events{"after@60"}));
}

TEST_F(TweenLifetime, ASequenceWhoseOwnerIsDestroyedRunsNoMoreCallbacks) {
  auto& panel = engine.CreateObject("panel");
  // A sequence is bound to the object it was made for, even when it only holds an interval and a
  // callback and animates nothing.
  tweens.NewSequence(panel).AppendInterval(1.0f).AppendCallback(Report("never"));
  runner.Step(10);
  engine.Destroy(panel);
  runner.StepSeconds(2.0f);
  EXPECT_TRUE(events.empty());
}

TEST_F(TweenLifetime, TweensOfRetainedObjectsOutliveASceneLoad) {
  engine.scenes().Register({"Next", 1, [](engine::Engine&) {}});
  auto& kept = engine.CreateObject("kept");
  engine.DontDestroyOnLoad(kept);
  auto& dropped = engine.CreateObject("dropped");
  tween::DOLocalMoveX(kept.transform(), 1.0f, 1.0f).OnComplete(Report("kept"));
  tween::DOLocalMoveX(dropped.transform(), 1.0f, 1.0f).OnComplete(Report("dropped"));
  runner.Step(10);
  ASSERT_TRUE(runner.LoadScene("Next"));
  runner.Step(60);
  // The kept tween loses no time over the load: 1 s from frame 0 is still frame 60.
  EXPECT_EQ(events, (Events{"kept@60"}));
}

TEST_F(TweenLifetime, ACompletionMayStartTheNextTween) {
  tween::DOLocalMoveX(transform, 1.0f, 0.5f).OnComplete([&] {
    // The second tween starts inside the update of frame 30 and ends on frame 60, so chaining
    // costs no extra frame.
    tween::DOLocalMoveX(transform, 0.0f, 0.5f).OnComplete(Report("back"));
  });
  runner.Step(60);
  EXPECT_EQ(events, (Events{"back@60"}));
  EXPECT_FLOAT_EQ(transform.localPosition().x, 0.0f);
}

TEST_F(TweenLifetime, AHandleReadsInactiveOnceItsTweenIsDone) {
  tween::Handle empty;
  EXPECT_FALSE(empty.IsActive());
  empty.Kill();
  auto h = tween::DOLocalMoveX(transform, 1.0f, 0.1f);
  EXPECT_TRUE(h.IsActive());
  runner.Step(6);
  EXPECT_FALSE(h.IsActive());
  // The duration reads 0 rather than the 0.1 s it was given, because the handle no longer leads to
  // a tween.
  EXPECT_EQ(h.Duration(), 0.0);
}

}  // namespace
