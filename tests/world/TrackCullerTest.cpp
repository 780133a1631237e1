/*
 * Checks that spawned objects left far behind the ball are switched off and come back when it
 * returns. The ball is carried past them and back, with a step after each move for the culler to
 * act. Objects that were already inactive, or have gone back to the pool, must not be woken.
 */
#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "world/TrackCuller.h"

namespace world_test {
namespace {

using inkroll::TrackCuller;

class Culling : public TrackFixture {
 protected:
  void SetUp() override {
    // The scene has to exist before ProtectBall can reach the ball.
    TrackFixture::SetUp();
    ProtectBall();
  }
};

TEST_F(Culling, WhatFallsFarBehindIsParkedAndWakesInItsOwnStateWhenTheBallReturns) {
  PlaceBall({10.0f, 2.0f, 0.0f});
  spawner->obsCount = 3;
  for (int i = 0; i < 5; ++i) spawner->SpawnObstacle();
  spawner->SpawnGift();
  const auto rocks = SpawnedObjects("Rock");
  engine::GameObject* hidden = rocks.front();
  hidden->SetActive(false);  // as Hide leaves an obstacle beyond the finish
  engine::GameObject* gift = SpawnedObjects("Box").front();

  PlaceBall({10.0f + 29.0f + TrackCuller::kParkBehind + 1.0f, 2.0f, 0.0f});
  runner.Step();
  for (engine::Transform* child : spawner->transform().children()) {
    EXPECT_FALSE(child->gameObject().activeSelf()) << child->gameObject().name() << " far behind";
  }
  const TrackCuller& culler = *spawner->gameObject().GetComponent<TrackCuller>();
  // Nothing is left to watch, as everything spawned is now parked.
  EXPECT_EQ(culler.watched(), 0u);

  PlaceBall({20.0f, 2.0f, 0.0f});
  runner.Step();
  // Waking restores each rock's earlier state, so the hidden one stays off.
  for (engine::GameObject* rock : rocks) EXPECT_EQ(rock->activeSelf(), rock != hidden);
  EXPECT_TRUE(gift->activeSelf());
  EXPECT_EQ(culler.parked(), 0u);

  // The woken obstacles are still deadly.
  ball->isReborn = false;
  PlaceBall(rocks.back()->transform().position());
  runner.Step(2);
  EXPECT_EQ(ball->transform().localScale().x, 0.0f);
}

TEST_F(Culling, ACompanionBackInThePoolIsForgottenAndNeverWokenUnderTheSpawner) {
  PlaceBall({10.0f, 2.0f, 0.0f});
  spawner->SpawnProp();
  engine::GameObject& pal = *SpawnedObjects("Pal").front();
  // Returned to the pool before the culler gets a step with the ball far away.
  pool->PushObject("Pal", pal);
  PlaceBall({200.0f, 2.0f, 0.0f});
  runner.Step();
  PlaceBall({10.0f, 2.0f, 0.0f});
  runner.Step();
  EXPECT_FALSE(pal.activeSelf());
  EXPECT_EQ(pal.transform().parent(), &pool->transform());
}

}  // namespace
}  // namespace world_test
