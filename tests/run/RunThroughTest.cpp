#include <gtest/gtest.h>

#include "run/LineDrawer.h"
#include "run/RunScene.h"

namespace inkroll {
namespace {

// A player who keeps a finger down just ahead of the ball while the camera follows it:
// the stroke grows under the ball and carries it to the flag.
class RunThrough : public run_test::RunScene {};

TEST_F(RunThrough, HeldStrokeAheadOfTheBallCarriesItToTheFinish) {
  Load();
  ASSERT_FLOAT_EQ(gm->distance, 50.0f);
  engine::Transform& cam = e.FindWithTag("MainCamera")->transform();
  StartRun();
  const float lineY = 1.5f;
  const float fingerY = LineDrawer::FingerY(lineY, 5.0f);
  const engine::Vec2 finger = Pixel({1.0f, fingerY});  // one unit ahead of the camera's x
  // The camera follows the ball's x, so a finger held still draws ahead of the ball.
  auto follow = [&] { cam.SetPosition({ball->transform().position().x, 0.0f, -10.0f}); };
  runner.PointerDown(Pixel({-1.0f, fingerY}));
  runner.Step();
  runner.PointerMove(finger);
  int frames = 0;
  while (!settle->gameObject().activeSelf() && frames < 50 * 60) {
    follow();
    runner.Step();
    ++frames;
  }
  EXPECT_TRUE(settle->gameObject().activeSelf());
  EXPECT_TRUE(settle->isSuccess);
  EXPECT_GE(gm->nowDistance, 49.0f);
  EXPECT_FLOAT_EQ(slider->value(), gm->nowDistance / gm->distance);
  // A player on level 1 reaches the flag in well under a minute.
  EXPECT_LT(frames, 50 * 40);
  RecordProperty("frames", frames);
}

}  // namespace
}  // namespace inkroll
