/*
 * Starts one tween per case, moves the whole world by kShift while it runs, and checks where the
 * transform stands in world space once it has ended. The table crosses root and child with world
 * and local moves, and adds a single-axis move, a shake and a sequence. In each case the shift
 * must count exactly once, whether it reaches the transform through the tween's values or through
 * its parent.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TweenFixture.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"

namespace {

using engine::Transform;
using engine::Vec3;

constexpr Vec3 kShift{-16.0f, 0.0f, 0.0f};

// A tween under way when the world shifts goes on where its object now is: a world
// position's start and end move with the world, a local one only on a root object.
class WorldShiftTween : public tween_test::TweenFixture {
 protected:
  engine::GameObject& parent = engine.CreateObject("Parent");
  engine::GameObject& child = engine.CreateObject("Child", &parent.transform());
};

TEST_F(WorldShiftTween, MovesEndWhereTheShiftedWorldPutsThem) {
  struct Case {
    const char* name;
    bool onChild;
    std::function<void(Transform&, tween::TweenSystem&)> start;
    Vec3 end;  // where the transform's world position ends
  };
  const Case cases[] = {
      {"DOMove on a root",
       false,
       [](Transform& t, auto&) {
         tween::DOMove(t, {20, 4, 0}, 0.5f);
       },
       {4, 4, 0}},
      {"DOMoveX on a root", false, [](Transform& t, auto&) { tween::DOMoveX(t, 20.0f, 0.5f); }, {4, 0, 0}},
      {"DOMoveY keeps the shifted x",
       false,
       [](Transform& t, auto&) { tween::DOMoveY(t, 6.0f, 0.5f); },
       {-16, 6, 0}},
      {"DOMove on a child",
       true,
       [](Transform& t, auto&) {
         tween::DOMove(t, {20, 4, 0}, 0.5f);
       },
       {4, 4, 0}},
      {"DOLocalMove on a root",
       false,
       [](Transform& t, auto&) {
         tween::DOLocalMove(t, {20, 4, 0}, 0.5f);
       },
       {4, 4, 0}},
      {"DOLocalMove on a child keeps its local end",
       true,
       [](Transform& t, auto&) {
         // The local end stays 20; the parent, a root, now stands at -16, so the world x is -16 +
         // 20 = 4.
         tween::DOLocalMove(t, {20, 4, 0}, 0.5f);
       },
       {4, 4, 0}},
      {"a shake on a root comes back to the shifted start",
       false,
       [](Transform& t, auto&) {
         tween::DOShakePosition(t, 0.5f, {1, 1, 0}, 10, 90.0f, false, true);
       },
       {-16, 0, 0}},
      {"a move placed in a sequence",
       false,
       [](Transform& t, tween::TweenSystem& system) {
         tween::Sequence s = system.NewSequence(t);
         s.AppendInterval(0.1f);
         // The move runs from 0.1 s to 0.5 s, so the shift at 0.2 s lands inside it, not in the
         // interval.
         s.Append(tween::DOMove(t, {20, 4, 0}, 0.4f));
       },
       {4, 4, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before left its objects shifted, so all three return to the origin, after the
    // tweens that could still move them are gone.
    tweens.KillAll();
    parent.transform().SetPosition({});
    child.transform().SetLocalPosition({});
    object.transform().SetPosition({});
    Transform& t = c.onChild ? child.transform() : object.transform();
    c.start(t, tweens);
    runner.StepSeconds(0.2f);
    engine.ShiftWorld(kShift);
    // 0.2 s + 0.5 s outlasts the 0.5 s that each case takes.
    runner.StepSeconds(0.5f);
    const Vec3 at = t.position();
    EXPECT_NEAR(at.x, c.end.x, 1e-4f);
    EXPECT_NEAR(at.y, c.end.y, 1e-4f);
    EXPECT_EQ(tweens.activeCount(), 0u);
  }
}

}  // namespace
