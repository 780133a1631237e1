/*
 * Checks obstacles from both sides: the warning tip on the canvas, and the death of a ball that
 * touches one. The tip tests place a pooled obstacle at a chosen distance from a floating ball and
 * read visibility, scale and position after a step. The death tests turn gravity on and let the
 * ball land on a rock, telling a new contact from a lasting one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TrackFixture.h"

namespace world_test {
namespace {

using inkroll::GameManager;
using inkroll::Obstacle;

class ObstacleTips : public TrackFixture {
 protected:
  // One obstacle with its tip, spawned through the pool, `ahead` units ahead of the ball.
  Obstacle& Spawn(float ahead, bool isGround = false) {
    // With the ball at x = 20, `ahead` is exactly the distance d that decides the tip's state.
    PlaceBall({20.0f, 2.0f, 0.0f});
    engine::GameObject& tip = pool->GetObject(*spawner->tips, tipsPanel);
    engine::GameObject& rock = pool->GetObject(*spawner->obstacleList.front(), &spawner->transform());
    rock.transform().SetPosition({20.0f + ahead, 3.0f, 0.0f});
    Obstacle& obstacle = *rock.GetComponent<Obstacle>();
    // Set on every spawn, because a pooled rock may carry the value from an earlier use.
    obstacle.isGround = isGround;
    obstacle.Init(&tip.transform());
    return obstacle;
  }
};

TEST_F(ObstacleTips, TipSitsFiftyInsideTheRightEdgeLevelWithTheObstacleAndGrowsNearAndFar) {
  struct Case {
    float d;
    float scale;
  };
  // Between 10 and 20 units the scale is 1. Outside that it grows by 0.2 a unit up to 2.5: 24
  // gives 1 + 4 * 0.2 = 1.8, 27.5 just reaches 2.5, and 4.01 gives 1 + 5.99 * 0.2 = 2.198.
  const std::vector<Case> cases{{24.0f, 1.8f}, {27.5f, 2.5f}, {40.0f, 2.5f}, {20.0f, 1.0f},
                                {15.0f, 1.0f}, {10.0f, 1.0f}, {6.0f, 1.8f},  {4.01f, 2.198f}};
  for (const Case& c : cases) {
    Obstacle& obstacle = Spawn(c.d);
    runner.Step();
    engine::Transform& tip = *obstacle.tips.Get();
    EXPECT_TRUE(obstacle.isShow) << "d " << c.d;
    EXPECT_TRUE(tip.gameObject().activeSelf()) << "d " << c.d;
    EXPECT_NEAR(tip.localScale().x, c.scale, 1e-3f) << "d " << c.d;
    EXPECT_NEAR(tip.localScale().y, c.scale, 1e-3f) << "d " << c.d;
    const float edge = GameManager::CanvasWidth(e) * 0.5f - Obstacle::kTipInset;
    // Guards the next check: a canvas without a width would put the edge at or below zero.
    EXPECT_GT(edge, 0.0f);
    EXPECT_NEAR(tip.localPosition().x, edge, 1e-3f);
    EXPECT_NEAR(tip.localPosition().y, gm->WorldToUgui(obstacle.transform().position()).y, 1e-3f);
  }
}

TEST_F(ObstacleTips, TheTipGoesForGoodOnceTheBallIsWithinFourUnits) {
  Obstacle& obstacle = Spawn(8.0f);
  runner.Step();
  ASSERT_TRUE(obstacle.tips->gameObject().activeSelf());
  PlaceBall({24.0f, 2.0f, 0.0f});  // d = 4
  runner.Step();
  EXPECT_FALSE(obstacle.isShow);
  EXPECT_FALSE(obstacle.tips->gameObject().activeSelf());
  // The rock at x = 28 is now 18 units ahead, a distance at which a fresh obstacle shows its tip.
  PlaceBall({10.0f, 2.0f, 0.0f});  // far ahead of the ball again
  runner.Step(3);
  EXPECT_FALSE(obstacle.isShow);
  EXPECT_FALSE(obstacle.tips->gameObject().activeSelf());
  EXPECT_TRUE(obstacle.gameObject().activeSelf()) << "a passed obstacle stays in the scene, deadly";
}

TEST_F(ObstacleTips, AGroundObstacleNeverShowsOrMovesItsTip) {
  // At 12 units an ordinary obstacle would show its tip, so only isGround can keep it hidden.
  Obstacle& obstacle = Spawn(12.0f, true);
  const engine::Vec3 where = obstacle.tips->localPosition();
  runner.Step(3);
  EXPECT_FALSE(obstacle.tips->gameObject().activeSelf());
  EXPECT_EQ(obstacle.tips->localPosition(), where);
}

TEST_F(ObstacleTips, AnObstacleBeyondThreeBeforeTheFinishIsRemovedWithItsTip) {
  struct Case {
    float x;
    bool kept;
  };
  // The limit is x = 97 on the 100-unit track: 97 itself stays, 97.01 goes.
  for (const Case& c :
       {Case{kTrack - 3.0f, true}, Case{kTrack - 2.99f, false}, Case{kTrack + 10.0f, false}}) {
    Obstacle& obstacle = Spawn(c.x - 20.0f);
    runner.Step();
    EXPECT_EQ(obstacle.gameObject().activeSelf(), c.kept) << c.x;
    EXPECT_EQ(obstacle.tips->gameObject().activeSelf(), c.kept) << c.x;
    EXPECT_EQ(obstacle.isShow, c.kept) << c.x;
  }
}

// Deaths need real contacts: the ball rests on a rock under gravity.
class ObstacleDeaths : public TrackFixture {
 protected:
  // The base has to run first, since it builds the scene that body, pool and spawner point into.
  void SetUp() override {
    TrackFixture::SetUp();
    body->SetGravityScale(1.0f);
    rock = &pool->GetObject(*spawner->obstacleList.front(), &spawner->transform());
    // The rock's top is at y = 0.5, so a ball of radius 0.25 rests with its centre at 0.75.
    rock->transform().SetPosition({10.0f, 0.0f, 0.0f});
    rock->GetComponent<Obstacle>()->Init(nullptr);
  }
  // A dead ball is recognised by its scale of zero, so each round has to restore the scale before
  // it begins.
  bool Dead() const { return ball->transform().localScale().x == 0.0f; }

  engine::GameObject* rock = nullptr;
};

TEST_F(ObstacleDeaths, ANewContactKillsAnUnprotectedBallEvenBeforeTheRunStarts) {
  for (bool protectedBall : {true, false}) {
    ball->transform().SetLocalScale(engine::Vec3::One());
    ball->isReborn = protectedBall;
    ball->rebornTime = 100.0f;
    // The ball starts 0.15 above its resting height and falls onto the rock, which makes the
    // contact a new one.
    PlaceBall({10.0f, 0.9f, 0.0f});
    body->SetVelocity({});
    runner.Step(10);
    EXPECT_EQ(Dead(), !protectedBall) << (protectedBall ? "protected" : "unprotected");
    PlaceBall({30.0f, 5.0f, 0.0f});  // off the rock, so the next round is a new contact
    runner.Step(2);
  }
}

TEST_F(ObstacleDeaths, ALastingContactKillsOnlyWhileTheRunIsUnderWay) {
  for (bool running : {false, true}) {
    ball->transform().SetLocalScale(engine::Vec3::One());
    ball->isReborn = true;  // lands protected: the enter is ignored
    ball->rebornTime = 100.0f;
    PlaceBall({10.0f, 0.8f, 0.0f});
    body->SetVelocity({});
    runner.Step(15);
    // If the ball had died on landing, the check below would say nothing about the lasting
    // contact.
    ASSERT_FALSE(Dead());
    // Protection ends while the ball is already resting, so no new contact can cause the death.
    ball->isReborn = false;
    GameManager::isStart = running;
    runner.Step(2);
    EXPECT_EQ(Dead(), running) << (running ? "running" : "waiting");
    // Stopped before the ball is moved, so the next landing does not happen during a run.
    GameManager::isStart = false;
    PlaceBall({30.0f, 5.0f, 0.0f});
    runner.Step(2);
  }
}

}  // namespace
}  // namespace world_test
