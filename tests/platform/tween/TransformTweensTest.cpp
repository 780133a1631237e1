/*
 * Checks the transform helpers by their end values: a helper is started, the runner steps 60
 * frames a second, and the transform is read half way and at the end. The object hangs under a
 * moved and scaled parent, so a helper that mixed up world and local space would land elsewhere.
 * The last test builds its own engine with no tween system and expects end values without a single
 * frame being run.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TweenFixture.h"
#include "platform/tween/TransformTweens.h"
#include "support/LogCapture.h"

namespace {

using engine::Transform;
using engine::Vec3;

class TransformTweens : public tween_test::TweenFixture {
 protected:
  // The parent makes world and local differ: local (1, 1, 0) shows at world (10 + 2 * 1, 2 * 1, 0)
  // = (12, 2, 0). The world cases below rest on these numbers, for example DOMoveY to 8 must end
  // at (12, 8, 0).
  void SetUp() override {
    auto& parent = engine.CreateObject("parent").transform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalScale({2, 2, 1});
    transform.SetParent(&parent, false);
    transform.SetLocalPosition({1, 1, 0});
  }
};

// A row pairs a helper with a check of its end pose. The single-axis rows also compare the
// untouched axes, so a helper that wrote a whole vector from stale values would fail.
TEST_F(TransformTweens, EachBuilderDrivesItsOwnProperty) {
  struct Case {
    const char* name;
    std::function<tween::Handle(Transform&)> start;
    std::function<bool(const Transform&)> reached;
  };
  const Case cases[] = {
      {"DOMove",
       [](Transform& t) {
         return tween::DOMove(t, {20, 4, 0}, 0.5f);
       },
       [](const Transform& t) {
         return t.position() == Vec3{20, 4, 0};
       }},
      {"DOMoveY keeps x", [](Transform& t) { return tween::DOMoveY(t, 8.0f, 0.5f); },
       [](const Transform& t) {
         return t.position() == Vec3{12, 8, 0};
       }},
      {"DOMoveX keeps y", [](Transform& t) { return tween::DOMoveX(t, 0.0f, 0.5f); },
       [](const Transform& t) {
         return t.position() == Vec3{0, 2, 0};
       }},
      {"DOLocalMove",
       [](Transform& t) {
         return tween::DOLocalMove(t, {3, 3, 0}, 0.5f);
       },
       [](const Transform& t) {
         return t.localPosition() == Vec3{3, 3, 0};
       }},
      {"DOLocalMoveX", [](Transform& t) { return tween::DOLocalMoveX(t, -1.0f, 0.5f); },
       [](const Transform& t) {
         return t.localPosition() == Vec3{-1, 1, 0};
       }},
      {"DOLocalMoveY", [](Transform& t) { return tween::DOLocalMoveY(t, 150.0f, 0.5f); },
       [](const Transform& t) {
         return t.localPosition() == Vec3{1, 150, 0};
       }},
      {"DOScale uniform", [](Transform& t) { return tween::DOScale(t, 0.0f, 0.5f); },
       [](const Transform& t) {
         return t.localScale() == Vec3{0, 0, 0};
       }},
      {"DOScale",
       [](Transform& t) {
         return tween::DOScale(t, {1, 2, 1}, 0.5f);
       },
       [](const Transform& t) {
         return t.localScale() == Vec3{1, 2, 1};
       }},
      {"DOLocalRotate a full turn", [](Transform& t) { return tween::DOLocalRotate(t, 360.0f, 0.5f); },
       [](const Transform& t) { return t.localRotation() == 360.0f || t.localRotation() == 0.0f; }},
      {"DORotate", [](Transform& t) { return tween::DORotate(t, -90.0f, 0.5f); },
       [](const Transform& t) { return std::fabs(t.rotation() + 90.0f) < 1e-4f; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one transform, so its local pose is put back first; otherwise DOMoveX would
    // not find y at world 2 after DOMoveY had left it at 8.
    transform.SetLocalPosition({1, 1, 0});
    transform.SetLocalScale(Vec3::One());
    transform.SetLocalRotation(0.0f);
    auto h = c.start(transform);
    // Half of 0.5 s is 15 frames. The pose must not be reached yet, which rules out a helper that
    // jumps to its end.
    runner.Step(15);
    EXPECT_FALSE(c.reached(transform));
    runner.Step(15);
    EXPECT_TRUE(c.reached(transform));
    EXPECT_FALSE(h.IsActive());
  }
}

TEST_F(TransformTweens, SnappingMovesInWholeUnits) {
  tween::DOLocalMoveX(transform, 9.0f, 1.0f, true);
  for (int i = 0; i < 60; ++i) {
    runner.Step(1);
    const float x = transform.localPosition().x;
    // Checked on each of the 60 frames, since rounding only the last value would pass a check at
    // the end.
    ASSERT_EQ(x, std::round(x));
  }
  EXPECT_EQ(transform.localPosition().x, 9.0f);
}

TEST_F(TransformTweens, AMoveToAPointTakenAtTheStartIgnoresLaterChangesOfThatPoint) {
  // The magnet's pull: the companion flies to where the magnet was when it touched.
  Vec3 magnet{4, 0, 0};
  tween::DOMove(transform, magnet, 0.2f);
  // Changed before any frame has run: a tween that kept a reference to the point would head for
  // (100, 100, 0).
  magnet = {100, 100, 0};
  runner.Step(12);
  EXPECT_EQ(transform.position(), (Vec3{4, 0, 0}));
}

}  // namespace

namespace {

// Without a tween system nothing installs one behind the caller's back: the lookup gives
// nothing and says so once, and the transform helpers put their end value in place at once.
TEST(TweensMissing, TheLookupGivesNothingLogsOnceAndHelpersSetTheEndAtOnce) {
  engine::Engine bare;
  testing_support::LogCapture log;
  EXPECT_EQ(tween::Tweens(bare), nullptr);
  EXPECT_EQ(tween::Tweens(bare), nullptr);
  EXPECT_EQ(bare.GetSystem<tween::TweenSystem>(), nullptr);
  EXPECT_EQ(log.lines(), std::vector<std::string>{"TWEEN: no tween system was installed; nothing animates"});

  Transform& t = bare.CreateObject("Still").transform();
  EXPECT_FALSE(tween::DOLocalMoveX(t, 3.0f, 1.0f).IsActive());
  EXPECT_FALSE(tween::DOScale(t, 2.0f, 1.0f).IsActive());
  // The shake has nowhere to go but back to its start, so the position below keeps the x of 3 set
  // by the move.
  EXPECT_FALSE(tween::DOShakePosition(t, 1.0f, {1, 1, 0}).IsActive());
  EXPECT_EQ(t.localPosition(), (Vec3{3, 0, 0}));
  EXPECT_EQ(t.localScale(), (Vec3{2, 2, 2}));
  // The three helpers above looked for the system too, and the one line from the first lookup is
  // still the only one.
  EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
