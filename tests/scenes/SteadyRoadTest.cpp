#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/render/Camera.h"
#include "platform/vcam/VirtualCamera.h"
#include "run/GameManager.h"
#include "run/LineDrawer.h"
#include "run/PlayerControl.h"
#include "run/TrailLine.h"

namespace {

// A finger that a person holds on the screen of a real map scene, with the camera rig that
// follows the ball: what road does it draw while the ball rolls on it?
class SteadyRoad : public scenes_test::GameFixture, public ::testing::WithParamInterface<int> {
 protected:
  // Opens the map with the ball waiting at `ballY` and the camera settled on it, starts the
  // run and draws a stroke as a person begins one: down behind the ball, where the road
  // forms `below` its centre, and across to 1.4 ahead of it at the same height.
  void StartAbove(float ballY, float below) {
    inkroll::scenes::ResetClassWideState();
    road.clear();
    onLine = 0;
    held = 0;
    ASSERT_TRUE(runner->LoadScene("Map" + std::to_string(GetParam())));
    runner->Step();
    gm = inkroll::GameManager::Instance(*engine);
    ball = gm->player.Get();
    drawer = inkroll::LineDrawer::Instance(*engine);
    ASSERT_NE(ball, nullptr);
    ball->transform().SetPosition({0.0f, ballY, 0.0f});
    runner->Step(60);  // the lens and the framing settle on the waiting ball
    camera = engine::Camera::main(*engine);
    const engine::Vec2 middle{540.0f, 700.0f};
    runner->Tap(middle);  // the start prompt
    ASSERT_TRUE(inkroll::GameManager::isStart);
    const engine::Vec2 at = ball->transform().position().xy();
    ASSERT_TRUE(drawer->ScreenPointFor({at.x - 0.6f, at.y - below}, finger));
    engine::Vec2 ahead;
    ASSERT_TRUE(drawer->ScreenPointFor({at.x + 1.4f, at.y - below}, ahead));
    runner->PointerDown(finger);
    runner->Step();
    constexpr int kAcross = 10;
    const float step = (ahead.x - finger.x) / kAcross;
    for (int i = 0; i < kAcross; ++i) {
      finger.x += step;
      runner->PointerMove(finger);
      runner->Step();
    }
  }
  // Runs `frames` frames with the finger moving `pixelsPerFrame` up the screen each frame,
  // and keeps every road point drawn; stops early once the ball is `along` units on (before
  // the first obstacles, which are placed from 7.7 units on, 10 or more ahead of the ball).
  void Hold(int frames, float pixelsPerFrame = 0.0f, float along = 1.0e9f) {
    const float fromX = ball->transform().position().x;
    for (int i = 0; i < frames && ball->transform().position().x - fromX < along; ++i) {
      if (pixelsPerFrame != 0.0f) {
        finger.y += pixelsPerFrame;
        runner->PointerMove(finger);
      }
      runner->Step();
      const inkroll::TrailLine* line = drawer->currentLine.Get();
      ASSERT_NE(line, nullptr) << "frame " << i;
      if (road.empty() || line->points.back().x != road.back().x) road.push_back(line->points.back());
      onLine += ball->GetComponent<inkroll::PlayerControl>()->isOnLine ? 1 : 0;
      ++held;
    }
  }
  float Spread() const {
    float lo = road.front().y;
    float hi = lo;
    for (const engine::Vec2& p : road) {
      lo = std::min(lo, p.y);
      hi = std::max(hi, p.y);
    }
    return hi - lo;
  }

  inkroll::GameManager* gm = nullptr;
  engine::GameObject* ball = nullptr;
  inkroll::LineDrawer* drawer = nullptr;
  const engine::Camera* camera = nullptr;
  engine::Vec2 finger{};
  std::vector<engine::Vec2> road;
  int onLine = 0;  // frames with the ball on its line
  int held = 0;    // frames held
};

// Heights from the ball resting on the grass (the smallest lens) to high up (the ball dropped
// from 9, a lens of about 5.9, the road near the highest the finger reaches from the bottom
// of the screen), with the ball dropping onto the road.
TEST_P(SteadyRoad, FingerHeldStillDrawsALevelRoadTheBallRollsAlong) {
  struct Case {
    float ballY;
    float below;  // where the road forms under the waiting ball's centre
  };
  for (const Case c : {Case{-1.0f, 0.3f}, Case{5.0f, 0.8f}, Case{9.0f, 1.0f}}) {
    StartAbove(c.ballY, c.below);
    const float lens = camera->orthographicSize;
    const float startX = ball->transform().position().x;
    Hold(240, 0.0f, 9.0f);
    SCOPED_TRACE("ball at " + std::to_string(c.ballY) + ", lens " + std::to_string(lens));
    EXPECT_LE(Spread(), 0.3f);
    // The ball rode it: most frames on the line, 9 units along within the 240 frames.
    EXPECT_GT(onLine, held * 3 / 4);
    EXPECT_GE(ball->transform().position().x - startX, 9.0f);
    EXPECT_NEAR(ball->transform().position().y, road.back().y + 0.43f, 0.3f);
  }
}

TEST_P(SteadyRoad, FingerMovingDownSteadilyDrawsARoadFallingAsSteadily) {
  StartAbove(4.0f, 0.5f);
  inkroll::LineDrawer::StrokeFrame frame;
  ASSERT_TRUE(drawer->CurrentFrame(frame));
  const float startY = drawer->currentLine->points.back().y;
  const float startFinger = finger.y;
  float off = 0.0f;
  float last = startY;
  for (int i = 0; i < 200; ++i) {
    Hold(1, -0.8f);
    const float head = drawer->currentLine->points.back().y;
    // The road falls 2.3 times as far as the finger, whatever the camera does meanwhile.
    const float expected =
        startY + inkroll::LineDrawer::kLineYScale * (finger.y - startFinger) / frame.pixelsPerUnit;
    off = std::max(off, std::abs(head - expected));
    EXPECT_LE(head, last + 1e-4f) << i;
    last = head;
  }
  EXPECT_LT(last, startY - 1.0f);
  EXPECT_LE(off, 0.3f);
  EXPECT_GT(onLine, held * 3 / 4);
}

INSTANTIATE_TEST_SUITE_P(AllMaps, SteadyRoad, ::testing::Range(1, 11));

}  // namespace
