/*
 * Checks what happens when the ball or its magnet meets a pickup: a gift bursts into coins, a
 * companion follows and lends speed, and a prop is drawn in. Each test takes its objects from the
 * fixture's pool, puts them under the spawner, teleports the ball onto them and steps the engine
 * 0.02 seconds a frame. Contacts are noticed during a step, so a position set by hand has no
 * effect on the game until the runner moves on. Time limits are checked from both sides, just
 * before and just after they fall due.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TrackFixture.h"
#include "economy/BlastCoinCollect.h"
#include "platform/engine/physics/EdgeCollider2D.h"

namespace world_test {
namespace {

using inkroll::Friend;
using inkroll::GameManager;
using inkroll::Pool;

class Pickups : public TrackFixture {
 protected:
  engine::GameObject& Companion(engine::Vec3 at) {
    engine::GameObject& pal = pool->GetObject(*spawner->props, &spawner->transform());
    pal.transform().SetPosition(at);
    return pal;
  }
  // The ball touches the object at `at`, then leaves it.
  void Touch(engine::Vec3 at) {
    // One step with the ball on the spot begins the contact, and one with it 40 units away ends
    // it, so a later touch at the same place counts as a new one. The ball is left at the far
    // point.
    PlaceBall(at);
    runner.Step();
    PlaceBall({at.x + 40.0f, at.y, 0.0f});
    runner.Step();
  }
  // Counts the objects waiting in the pool, not those still in play.
  std::size_t Pooled(const std::string& name) { return Pool::pool()[name].size(); }
};

TEST_F(Pickups, AGiftTouchedByTheBallBurstsIntoCoinsAndStaysBehindInactive) {
  auto& burst = e.CreateObject("BlastCoinCollect").AddComponent<inkroll::BlastCoinCollect>();
  burst.coin = engine::MakeTemplate("Coin", [](engine::GameObject&) {});
  runner.Step();
  engine::GameObject& box = pool->GetObject(*spawner->gift, &spawner->transform());
  box.transform().SetPosition({10.0f, 2.0f, 0.0f});

  // Something that is not the ball passes through first.
  auto& stranger = e.CreateObject("Stranger");
  stranger.transform().SetPosition({10.0f, 2.0f, 0.0f});
  // No gravity, so the stranger stays on the gift for both steps.
  stranger.AddComponent<engine::Rigidbody2D>().SetGravityScale(0.0f);
  stranger.AddComponent<engine::CircleCollider2D>().SetRadius(0.3f);
  runner.Step(2);
  EXPECT_TRUE(box.activeSelf());
  EXPECT_FALSE(burst.isPlaying());
  e.Destroy(stranger);

  PlaceBall({10.0f, 2.0f, 0.0f});
  runner.Step();
  EXPECT_FALSE(box.activeSelf());
  // An object given back would hang under the pool's transform, as the companions do below.
  EXPECT_EQ(box.transform().parent(), &spawner->transform()) << "a taken gift is never given back";
  EXPECT_TRUE(burst.isPlaying());
  EXPECT_GE(burst.coinCount, 1);
  EXPECT_LE(burst.coinCount, 5);
}

TEST_F(Pickups, TheCompanionAddsTwoToTheSpeedAndGoesBackToThePoolSixSecondsLater) {
  struct Case {
    int level;
    float boosted;
    float base;
  };
  // The boost is 2 at either level: 4 + 2 = 6 and 7.5 + 2 = 9.5.
  for (const Case& c : {Case{1, 6.0f, 4.0f}, Case{51, 9.5f, 7.5f}}) {
    GameManager::level = c.level;
    ball->speed = c.base;
    gm->collectProps = 0;
    engine::GameObject& pal = Companion({10.0f, 2.0f, 0.0f});
    Friend& companion = *pal.GetComponent<Friend>();
    PlaceBall({10.0f, 2.0f, 0.0f});
    runner.Step();
    EXPECT_TRUE(companion.isFollow);
    EXPECT_FLOAT_EQ(ball->speed, c.boosted) << "level " << c.level;
    EXPECT_EQ(gm->collectProps, 1);
    EXPECT_EQ(companion.spriteRenderer->sprite, companion.fly);

    runner.StepSeconds(5.5f);  // fading, still following
    EXPECT_TRUE(pal.activeSelf());
    EXPECT_FLOAT_EQ(ball->speed, c.boosted);
    EXPECT_LT(companion.spriteRenderer->color.a, 1.0f);
    // 0.02 + 5.5 + 0.6 = 6.12 seconds since the touch, just past the six.
    runner.StepSeconds(0.6f);
    EXPECT_FALSE(pal.activeSelf());
    EXPECT_FALSE(companion.isFollow);
    EXPECT_FLOAT_EQ(ball->speed, c.base) << "level " << c.level;
    EXPECT_EQ(pal.transform().parent(), &pool->transform());
  }
  // One companion was waiting when the second case began, yet two wait now: the pool made a new
  // one instead of handing out its last.
  EXPECT_EQ(Pooled("Pal"), 2u);
}

TEST_F(Pickups, ACompanionFollowsTheBallAndFacesIt) {
  engine::GameObject& pal = Companion({10.0f, 2.0f, 0.0f});
  PlaceBall({10.0f, 2.0f, 0.0f});
  runner.Step();
  PlaceBall({16.0f, 2.0f, 0.0f});
  runner.Step();
  const float x1 = pal.transform().position().x;
  EXPECT_GT(x1, 10.0f);
  EXPECT_LT(x1, 16.0f);
  EXPECT_NEAR(pal.transform().rotation(), 0.0f, 15.0f) << "turned toward the ball ahead";
  runner.StepSeconds(3.0f);
  // The fixture's offset of (-1, 1) is 1.41 long, so a companion resting there is within 1.5.
  EXPECT_LT((pal.transform().position() - ball->transform().position()).Length(), 1.5f);
}

TEST_F(Pickups, ACompanionTouchedTwiceCountsTwiceButGoesBackOnce) {
  engine::GameObject& pal = Companion({10.0f, 2.0f, 0.0f});
  Friend& companion = *pal.GetComponent<Friend>();
  Touch({10.0f, 2.0f, 0.0f});
  runner.StepSeconds(2.0f);
  // Still following: bring it back onto the ball for a second touch, whose Hide comes due
  // after the first one has already sent it back.
  ASSERT_TRUE(companion.isFollow);
  pal.transform().SetPosition({10.0f, 2.0f, 0.0f});
  Touch({10.0f, 2.0f, 0.0f});
  EXPECT_EQ(gm->collectProps, 2);
  // The second touch came about 2 seconds after the first, so the two Hides fall due about 4 and 6
  // seconds from it; 8 seconds covers both.
  runner.StepSeconds(8.0f);
  EXPECT_FALSE(pal.activeSelf());
  EXPECT_EQ(Pooled("Pal"), 1u) << "filed twice, it would be handed out twice";
}

TEST_F(Pickups, EachCompanionsBoostLastsItsOwnSixSeconds) {
  ball->speed = 4.0f;
  Companion({10.0f, 2.0f, 0.0f});
  Companion({30.0f, 2.0f, 0.0f});
  Touch({10.0f, 2.0f, 0.0f});
  runner.StepSeconds(3.0f);
  Touch({30.0f, 2.0f, 0.0f});
  EXPECT_FLOAT_EQ(ball->speed, 6.0f) << "two boosts do not add up";
  // About 6.6 seconds after the first touch and 3.5 after the second.
  runner.StepSeconds(3.5f);  // the first has gone back; the second follows for two more seconds
  EXPECT_EQ(Pooled("Pal"), 1u);
  EXPECT_FLOAT_EQ(ball->speed, 6.0f) << "the second companion's boost still runs";
  runner.StepSeconds(3.0f);
  EXPECT_EQ(Pooled("Pal"), 2u);
  EXPECT_FLOAT_EQ(ball->speed, 4.0f);
}

TEST_F(Pickups, ThePoolHandsOutTheFirstCompanionBackOnceTwoWaitAndItWaitsAgain) {
  engine::GameObject& first = Companion({10.0f, 2.0f, 0.0f});
  engine::GameObject& second = Companion({30.0f, 2.0f, 0.0f});
  Touch({10.0f, 2.0f, 0.0f});
  Touch({30.0f, 2.0f, 0.0f});
  runner.StepSeconds(6.5f);
  ASSERT_EQ(Pooled("Pal"), 2u);
  spawner->SpawnProp();
  EXPECT_TRUE(first.activeSelf());
  EXPECT_FALSE(second.activeSelf());
  const Friend& again = *first.GetComponent<Friend>();
  EXPECT_FALSE(again.isFollow);
  // A reused companion must look like an untouched one: gift picture again, and the fade of its
  // last flight undone.
  EXPECT_EQ(again.spriteRenderer->sprite, again.gift);
  runner.StepSeconds(1.1f);
  EXPECT_FLOAT_EQ(again.spriteRenderer->color.a, 1.0f);
}

TEST_F(Pickups, APropEnteringTheMagnetFliesToWhereTheBallWasInAFifthOfASecond) {
  PlaceBall({10.0f, 2.0f, 0.0f});
  runner.Step();
  // At distance 1 the magnet reaches it (0.9 + 0.3 = 1.2) but the ball does not (0.25 + 0.3 =
  // 0.55).
  engine::GameObject& pal = Companion({11.0f, 2.0f, 0.0f});  // inside the reach, off the ball
  runner.Step();
  // With the ball gone to 20, arriving at 10 shows that the target was fixed on entry.
  PlaceBall({20.0f, 2.0f, 0.0f});
  runner.StepSeconds(0.1f);
  EXPECT_GT(pal.transform().position().x, 10.0f);
  runner.StepSeconds(0.15f);
  EXPECT_NEAR(pal.transform().position().x, 10.0f, 1e-3f);
  EXPECT_NEAR(pal.transform().position().y, 2.0f, 1e-3f);
}

TEST_F(Pickups, LeavingTheMagnetAboveASteepLinePushesTheBallUp) {
  e.layers().SetName(8, "Line");
  // The ball is on layer 10. Steep lines cut into it (at 74 degrees the line passes 0.14 from its
  // centre, radius 0.25), and a solid contact could move it and hide whether the push happened.
  e.GetSystem<engine::PhysicsWorld>()->IgnoreLayerCollision(10, 8);
  struct Case {
    float slope;  // degrees; below zero: no line at all
    bool pushed;
  };
  // The push needs a slope above 40 and below 75 degrees, so both limits are tried with a
  // neighbour one degree inside.
  const std::vector<Case> cases{{40.0f, false}, {41.0f, true},  {74.0f, true},
                                {75.0f, false}, {10.0f, false}, {-1.0f, false}};
  float x = 10.0f;
  for (const Case& c : cases) {
    // Cases stand 20 apart, since earlier lines and leavers stay in the scene.
    x += 20.0f;
    PlaceBall({x, 2.0f, 0.0f});
    body->SetVelocity({});
    if (c.slope >= 0.0f) {
      auto& line = e.CreateObject("Line");
      line.SetLayer(8);
      const float rad = c.slope * 3.14159265f / 180.0f;
      const engine::Vec2 dir{std::cos(rad), std::sin(rad)};
      line.AddComponent<engine::EdgeCollider2D>().SetPoints(
          {{x - 2.0f * dir.x, 1.5f - 2.0f * dir.y}, {x + 2.0f * dir.x, 1.5f + 2.0f * dir.y}});
    }
    auto& leaver = e.CreateObject("Leaver");
    // About 0.7 from the ball's centre: inside the magnet's 0.9, clear of the ball itself.
    leaver.transform().SetPosition({x + 0.5f, 2.5f, 0.0f});
    leaver.AddComponent<engine::BoxCollider2D>().SetSize({0.2f, 0.2f});
    runner.Step();
    leaver.transform().SetPosition({x + 10.0f, 2.5f, 0.0f});
    runner.Step(2);
    EXPECT_EQ(body->velocity().y > 0.5f, c.pushed) << "slope " << c.slope;
  }
}

}  // namespace
}  // namespace world_test
