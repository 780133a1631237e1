/*
 * The ball is taken through a whole run: waiting, rolling on a drawn line, dying, reviving and
 * finishing. Starting switches its physics on; death and the finish switch it off again, and a
 * panel follows after a delay. The delays are checked from both sides, with one look shortly
 * before the moment and one shortly after. Frames last 0.02 seconds and run one physics step each,
 * so step counts convert directly to time. Saved skins, lives and upgrades take effect when the
 * ball starts, so tests write them before Load.
 */
#include "run/PlayerControl.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/haptics/Haptics.h"
#include "run/RunScene.h"
#include "support/LogCapture.h"

namespace inkroll {
namespace {

class Ball : public run_test::RunScene {
 protected:
  // A line drawn under the ball (y about 1.3, the ball resting on it at 2) so that it rolls.
  void DrawFloor() {
    // The finger height of -1.6 becomes a line height of -1.6 * 2.3 + 5 = 1.32, below the ball's
    // start at 2. The press, ten moves and the release take 12 frames, or 0.24 seconds, during
    // which the ball is already moving.
    runner.PointerDown(Pixel({-2.5f, -1.6f}));
    runner.Step();
    // Steps of 0.5 are exact in a float, so the loop does reach 2.5 and the floor ends where the
    // release happens.
    for (float x = -2.0f; x <= 2.5f; x += 0.5f) {
      runner.PointerMove(Pixel({x, -1.6f}));
      runner.Step();
    }
    runner.PointerUp(Pixel({2.5f, -1.6f}));
    runner.Step();
  }
  // Death and the finish must both leave the ball in this state. All five signs have to hold
  // together, since each is switched separately when a run starts.
  bool Stopped() const {
    return !body->simulated() && body->gravityScale() == 0.0f && !GameManager::isStart &&
           ball->transform().localScale() == engine::Vec3{} && !ballChild->activeSelf();
  }
};

TEST_F(Ball, WaitsOnTheReadyScreenButIsStillKeptInsideTheLimits) {
  Load();
  // The position is out of range on all three axes: x is behind the start, y above the upper
  // limit, and z off the plane of play.
  ball->transform().SetPosition({-5.0f, 50.0f, 2.0f});
  const engine::Vec3 bgBefore = background->position();
  runner.Step(10);
  const engine::Vec3 p = ball->transform().position();
  EXPECT_FLOAT_EQ(p.x, 0.0f);
  EXPECT_FLOAT_EQ(p.y, 5.0f + 6.0f);  // orthographic size + offset
  EXPECT_FLOAT_EQ(p.z, 0.0f);
  EXPECT_EQ(background->position(), bgBefore);
  EXPECT_FLOAT_EQ(gm->nowDistance, 0.0f);
  // The lower limit is -1, so a ball at -4 is lifted back to it even before the run starts.
  ball->transform().SetPosition({3.0f, -4.0f, 0.0f});
  runner.Step();
  EXPECT_FLOAT_EQ(ball->transform().position().y, -1.0f);
}

TEST_F(Ball, StartMoveSwitchesPhysicsOnAndShowsTheBall) {
  Load();
  EXPECT_FALSE(ballChild->activeSelf());
  // The start goes through a real tap on the prompt, so this also covers the path from the prompt
  // to the ball.
  StartRun();
  EXPECT_TRUE(GameManager::isStart);
  EXPECT_TRUE(body->simulated());
  EXPECT_FLOAT_EQ(body->gravityScale(), PlayerControl::kMovingGravityScale);
  EXPECT_EQ(ball->transform().localScale(), engine::Vec3::One());
  EXPECT_TRUE(ballChild->activeSelf());
  EXPECT_FALSE(prompt->activeSelf());
}

TEST_F(Ball, RollsForwardOnALineAndTheFurthestDistanceNeverShrinks) {
  Load();
  StartRun();
  DrawFloor();
  runner.StepSeconds(1.0f);
  EXPECT_TRUE(ball->isOnLine);
  const float reached = gm->nowDistance;
  EXPECT_GT(reached, 0.2f);
  // The background follows before the step moves the ball.
  EXPECT_NEAR(background->position().x, ball->transform().position().x, 0.1f);
  // The slider shows the share of the track covered; on this track of 50, a distance of 5 would
  // give 0.1.
  EXPECT_FLOAT_EQ(slider->value(), reached / gm->distance);
  // Rolled back: the furthest distance stays.
  ball->transform().SetPosition({0.0f, 2.0f, 0.0f});
  // Five frames at -3 units a second carry the ball about 0.3 backwards from x 0, so its position
  // is clearly behind the furthest distance.
  body->SetVelocity({-3.0f, 0.0f});
  runner.Step(5);
  EXPECT_GE(gm->nowDistance, reached);
  EXPECT_LT(ball->transform().position().x, reached);
}

TEST_F(Ball, EveryLineContactTapsAndLeavingTheLineEndsThePush) {
  Load();
  StartRun();
  // Calls made while the run was starting are dropped, so that the first one left comes from
  // touching the line.
  haptics::HapticsOf(e)->ClearCalls();
  DrawFloor();
  runner.StepSeconds(0.5f);
  ASSERT_TRUE(ball->isOnLine);
  const auto calls = haptics::HapticsOf(e)->calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front().kind, haptics::HapticKind::Transient);
  EXPECT_FLOAT_EQ(calls.front().intensity, 0.1f);
  EXPECT_FLOAT_EQ(calls.front().sharpness, 0.1f);
  runner.Tap({540.0f, 300.0f});  // a quick tap in the drawing area removes the line
  EXPECT_FALSE(ball->isOnLine);
}

TEST_F(Ball, DeathStopsTheBallAndAfterOneSecondOpensTheFailedScreenWithoutLives) {
  Load();
  StartRun();
  // Moving the camera away from the origin shows that the ball's new place is measured from the
  // camera: x is 10 - 1.35 = 8.65 and y is 1 + 3.12 = 4.12.
  e.FindWithTag("MainCamera")->transform().SetPosition({10.0f, 1.0f, -10.0f});
  ball->Death();
  EXPECT_TRUE(Stopped());
  runner.StepSeconds(0.9f);
  EXPECT_FALSE(settle->gameObject().activeSelf());
  // The two waits add up to 1.1 seconds, just past the one-second delay.
  runner.StepSeconds(0.2f);
  EXPECT_TRUE(settle->gameObject().activeSelf());
  EXPECT_FALSE(settle->isSuccess);
  EXPECT_FALSE(reborn->gameObject().activeSelf());
  EXPECT_TRUE(ball->isReborn);
  EXPECT_NEAR(ball->transform().position().x, 10.0f - 1.35f, 1e-4f);
  EXPECT_NEAR(ball->transform().position().y, 1.0f + 3.12f, 1e-4f);
  EXPECT_FLOAT_EQ(ball->transform().position().z, 0.0f);
  EXPECT_EQ(haptics::HapticsOf(e)->calls().back().kind, haptics::HapticKind::Failure);
}

TEST_F(Ball, DeathWithALifeLeftOffersTheRevive) {
  // A single life is enough to get the revive panel in place of the failed screen.
  Write(store(), PrefKeys::Lives, 1);
  Load();
  StartRun();
  ball->Death();
  runner.StepSeconds(1.1f);
  EXPECT_TRUE(reborn->gameObject().activeSelf());
  EXPECT_FALSE(settle->gameObject().activeSelf());
}

TEST_F(Ball, ReviveShowsThePromptAndProtectionCountsOnlyWhileMoving) {
  Write(store(), PrefKeys::Lives, 1);
  Load();
  StartRun();
  ball->Death();
  runner.StepSeconds(1.1f);
  // Reviving does not resume the run. The ball gets its size and shield back, but its picture
  // stays hidden and its physics off until the prompt is touched.
  ball->Reborn();
  EXPECT_TRUE(prompt->activeSelf());
  EXPECT_FALSE(GameManager::isStart);
  EXPECT_EQ(ball->transform().localScale(), engine::Vec3::One());
  EXPECT_FALSE(ballChild->activeSelf());
  EXPECT_FALSE(body->simulated());
  EXPECT_TRUE(shield->activeSelf());
  EXPECT_FLOAT_EQ(ball->rebornTime, 3.0f);
  // Five seconds is longer than the whole protection of 3, so a timer that ran during the wait
  // would have expired.
  runner.StepSeconds(5.0f);  // waiting on the prompt does not count
  EXPECT_TRUE(ball->isReborn);
  EXPECT_FLOAT_EQ(ball->rebornTime, 3.0f);
  hud->StartGame();       // the prompt's touch
  body->SetVelocity({});  // see RunScene::Load: the returning shape can disturb the velocity
  // Counted from the restart, protection still holds at 2.9 seconds and is gone at 3.1.
  runner.StepSeconds(2.9f);
  EXPECT_TRUE(ball->isReborn);
  runner.StepSeconds(0.2f);
  EXPECT_FALSE(ball->isReborn);
  EXPECT_FALSE(shield->activeSelf());
}

TEST_F(Ball, SlopePushIsClampedToThirtyToFortyDegrees) {
  Load();
  StartRun();
  struct Case {
    float slope;
    float force;
  };
  // The push is three times the slope after clamping: 35 gives 105, 50 is cut to 40 and gives 120,
  // and 10 is raised to 30 and gives 90. After one step of 0.02 seconds, 105 becomes a speed of
  // 2.1.
  for (const Case c : {Case{35.0f, 105.0f}, Case{50.0f, 120.0f}, Case{10.0f, 90.0f}}) {
    // Gravity and the speed left from the previous case are cleared, so the velocity measured
    // comes from the push alone.
    body->SetGravityScale(0.0f);
    body->SetVelocity({});
    ball->DirUpPower(c.slope);
    runner.Step();  // one physics step of 0.02 s on a body of mass 1
    EXPECT_NEAR(body->velocity().y, c.force * 0.02f, 1e-3f) << c.slope;
  }
}

TEST_F(Ball, FinishSlidesTheFlagToTheBallThenOpensTheLevelComplete) {
  Load();
  ASSERT_FLOAT_EQ(gm->distance, 50.0f);
  StartRun();
  body->SetGravityScale(0.0f);
  // The finish stands at x 50 with a trigger one unit wide, which begins at 49.5, so the ball is
  // inside it at once. With gravity off it does not drop before the contact.
  ball->transform().SetPosition({49.6f, 2.5f, 0.0f});
  runner.Step();
  EXPECT_TRUE(Stopped());
  const float ballY = ball->transform().position().y;
  // The panel is still closed after 1.4 seconds and open after 1.6, so it waits for the flag to
  // arrive.
  runner.StepSeconds(1.4f);
  EXPECT_FALSE(settle->gameObject().activeSelf());
  runner.StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(flag->position().y, ballY);
  EXPECT_TRUE(settle->gameObject().activeSelf());
  EXPECT_TRUE(settle->isSuccess);
}

TEST_F(Ball, FinishWithoutAFlagOpensTheLevelCompleteAtOnce) {
  Load();
  // The flag is taken away after Load, because every load builds a new finish with its flag set.
  e.FindWithTag("End")->GetComponent<End>()->flag = nullptr;
  StartRun();
  testing_support::LogCapture log;
  ball->transform().SetPosition({49.6f, 2.5f, 0.0f});
  runner.Step();
  EXPECT_TRUE(settle->gameObject().activeSelf());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

// Skins and upgrades are read when the ball starts.
class BallSetUp : public Ball {
 protected:
  // Every Load runs this on a newly made ball before it starts, so the lists are ready when it
  // reads them and do not grow from one load to the next.
  void Decorate(engine::Engine& en) override {
    skinRenderer = &ballChild->AddComponent<engine::SpriteRenderer>();
    ball->ballSprite = skinRenderer;
    // Twenty-five pictures and five trails give one trail to each five skins; valid skins run from
    // 0 to 24.
    for (int i = 0; i < 25; ++i) {
      auto sprite = std::make_shared<engine::Sprite>();
      sprite->name = "Skin" + std::to_string(i);
      ball->spriteList.push_back(sprite);
    }
    for (int i = 0; i < 5; ++i) {
      trails[i] = &en.CreateObject("Trail", &ball->transform());
      // Trails begin switched off, so one found active was switched on by the ball.
      trails[i]->SetActive(false);
      ball->trailList.push_back(trails[i]);
    }
  }
  std::string ShownSkin() const { return skinRenderer->sprite != nullptr ? skinRenderer->sprite->name : ""; }
  // Gives the lowest active index, or -1 when no trail is on; a second active trail would go
  // unnoticed.
  int ActiveTrail() const {
    for (int i = 0; i < 5; ++i) {
      if (trails[i]->activeSelf()) return i;
    }
    return -1;
  }

  // These point into the scene built last, so they are valid only after Load and change with each
  // one.
  engine::SpriteRenderer* skinRenderer = nullptr;
  engine::GameObject* trails[5] = {};
};

TEST_F(BallSetUp, SkinShowsItsPictureAndTheTrailOfItsGroupOfFive) {
  struct Case {
    int skin;
    int trail;
  };
  // The trail is the skin divided by five without the remainder: 7 gives 1 and 24 gives 4.
  for (const Case c : {Case{0, 0}, Case{7, 1}, Case{24, 4}}) {
    Write(store(), PrefKeys::BallSkin, c.skin);
    Load();
    EXPECT_EQ(ShownSkin(), "Skin" + std::to_string(c.skin));
    EXPECT_EQ(ActiveTrail(), c.trail) << c.skin;
  }
}

TEST_F(BallSetUp, SavedSkinOutsideTheListFallsBackToSkinZero) {
  // With 25 skins, 25 is the first index past the end. The saved value must survive the fallback.
  for (int saved : {25, 1000, -3}) {
    Write(store(), PrefKeys::BallSkin, saved);
    testing_support::LogCapture log;
    Load();
    EXPECT_EQ(ShownSkin(), "Skin0") << saved;
    EXPECT_EQ(ActiveTrail(), 0) << saved;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << saved;
    EXPECT_TRUE(log.Contains("BallSkin")) << saved;
    EXPECT_EQ(Read(store(), PrefKeys::BallSkin), saved);
    StartRun();  // the run still starts
    EXPECT_TRUE(GameManager::isStart);
  }
}

TEST_F(BallSetUp, MagnetLevelWidensTheBallsCollider) {
  Load();
  EXPECT_FLOAT_EQ(ballCol->radius(), 0.25f);
  // Level 10 adds 0.5 to the radius. Each load begins again from 0.25, so the widening does not
  // pile up.
  Write(store(), PrefKeys::MagnetoLevel, 10);
  Load();
  EXPECT_FLOAT_EQ(ballCol->radius(), 0.75f);
}

TEST_F(BallSetUp, HeightLimitOffsetFollowsTheScreenShape) {
  struct Case {
    int width;
    int height;
    float offset;
  };
  // The width-to-height ratios are 0.5625, 0.75 and 0.7. Only 0.75 gets the smaller offset, so the
  // change lies above 0.7 and no higher than 0.75.
  for (const Case c : {Case{1080, 1920, 6.0f}, Case{1536, 2048, 4.0f}, Case{700, 1000, 6.0f}}) {
    e.screen() = {c.width, c.height};
    Load();
    EXPECT_FLOAT_EQ(ball->offset, c.offset) << c.width << "x" << c.height;
  }
}

}  // namespace
}  // namespace inkroll
