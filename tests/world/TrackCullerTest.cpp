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

TEST_F(Culling, WhatLiesTwiceTheParkingDistanceBehindIsDestroyedWithItsTipsAndNothingNearerIs) {
  gm->distance = 1000.0f;  // nothing is placed beyond the finish
  PlaceBall({10.0f, 2.0f, 0.0f});
  spawner->obsCount = 3;
  for (int i = 0; i < 4; ++i) spawner->SpawnObstacle();
  spawner->SpawnGift();
  engine::GameObject* taken = SpawnedObjects("Box").front();
  taken->SetActive(false);  // as a gift the ball took: inactive by the game's own doing
  const std::size_t spawned = spawner->transform().children().size();
  ASSERT_GT(tipsPanel->children().size(), 0u);
  // Everything placed lies within 10 + 29 of the start; the far one is placed on its own.
  PlaceBall({120.0f, 2.0f, 0.0f});
  spawner->CreateObstacle(0);
  const TrackCuller& culler = *spawner->gameObject().GetComponent<TrackCuller>();

  struct Step {
    float ballX;
    std::size_t childrenLeft;  // of the first batch
    std::size_t dropped;
  };
  // The batch stands between 20 and 39: parked once 60 behind, kept while less than 120
  // behind, destroyed once all of it is further.
  const Step steps[] = {
      {39.0f + TrackCuller::kParkBehind + 1.0f, spawned, 0},
      {10.0f + TrackCuller::kDropBehind - 1.0f, spawned, 0},
      {39.0f + TrackCuller::kDropBehind + 1.0f, 0, spawned},
  };
  for (const Step& step : steps) {
    PlaceBall({step.ballX, 2.0f, 0.0f});
    runner.Step();
    EXPECT_EQ(spawner->transform().children().size(), step.childrenLeft + 2) << "ball at " << step.ballX;
    EXPECT_EQ(culler.dropped(), step.dropped) << "ball at " << step.ballX;
  }
  // The batch's tips went with their obstacles; the later obstacle's stayed.
  EXPECT_EQ(tipsPanel->children().size(), 1u);
  EXPECT_EQ(culler.parked() + culler.watched(), 2u);

  // The ball comes back as far as it could: nothing returns, nothing breaks.
  PlaceBall({20.0f, 2.0f, 0.0f});
  runner.Step();
  EXPECT_EQ(spawner->transform().children().size(), 2u);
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
