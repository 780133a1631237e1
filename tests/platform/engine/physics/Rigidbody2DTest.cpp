/*
 * Checks how bodies move, how they stay in step with their transforms and how colliders attach to
 * and leave them. Most tests change something while the world is running, such as a layer, radius,
 * scale, parent or the simulated flag, then step and look at positions, shape counts and contact
 * logs. Expected resting heights come from the supporting surface plus the circle's radius. Rays
 * serve as a second witness of where a shape really is, independent of the transform.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "support/LogCapture.h"

namespace physics_test {
namespace {

using engine::Vec2;

class Rigidbody2DTest : public PhysicsTest {
 protected:
  // Without gravity and angular drag a velocity once set stays as it is, so expected positions are
  // just speed times time.
  engine::Rigidbody2D& FloatingBody(Vec2 at = {0.0f, 0.0f}) {
    auto& obj = Ball(at);
    auto& rb = *obj.GetComponent<engine::Rigidbody2D>();
    rb.SetGravityScale(0.0f);
    rb.SetAngularDrag(0.0f);
    return rb;
  }
};

TEST_F(Rigidbody2DTest, GravityPullsAtMinusNinePointEightOneScaledPerBody) {
  EXPECT_EQ(world.gravity(), Vec2(0.0f, -9.81f));
  auto& full = *Ball({0.0f, 0.0f}).GetComponent<engine::Rigidbody2D>();
  auto& light = *Ball({5.0f, 0.0f}).GetComponent<engine::Rigidbody2D>();
  light.SetGravityScale(0.35f);
  runner.Step(50);  // one second
  // Fifty steps of 0.02 s each add 9.81 * 0.02 to the fall speed, giving 9.81 in all; the lighter
  // body gets 0.35 of that, about 3.43.
  EXPECT_NEAR(full.velocity().y, -9.81f, 1e-3f);
  EXPECT_NEAR(light.velocity().y, -9.81f * 0.35f, 1e-3f);
}

TEST_F(Rigidbody2DTest, ForceActsForOneStepAndImpulseAtOnce) {
  auto& rb = FloatingBody();
  rb.SetMass(2.0f);
  rb.AddForce({10.0f, 0.0f});
  EXPECT_EQ(rb.velocity(), Vec2(0.0f, 0.0f));  // nothing until the step
  runner.Step(3);
  // 10 N on 2 kg for one 0.02 s step, then nothing.
  EXPECT_NEAR(rb.velocity().x, 10.0f / 2.0f * 0.02f, 1e-5f);

  rb.AddForce({0.0f, 4.0f}, engine::ForceMode2D::Impulse);
  // An impulse of 4 on 2 kg changes the speed by 2 m/s, with no step in between.
  EXPECT_NEAR(rb.velocity().y, 2.0f, 1e-5f);
}

TEST_F(Rigidbody2DTest, BodyThatIsNotSimulatedNeitherMovesNorCollidesAndKeepsItsState) {
  auto& ball = Ball({0.0f, 1.0f});
  auto& rb = *ball.GetComponent<engine::Rigidbody2D>();
  auto& log = ball.AddComponent<ContactLog>();
  Box({0.0f, 0.0f}, {2.0f, 0.4f}, "Obstacle");
  rb.SetVelocity({0.0f, -3.0f});
  rb.SetSimulated(false);

  runner.StepSeconds(1.0f);
  EXPECT_EQ(Pos(ball), Vec2(0.0f, 1.0f));
  EXPECT_TRUE(log.entries.empty());
  // The ray ends at 3 - 1.9 = 1.1, below the ball's top at 1.25 but far above the obstacle's at
  // 0.2, so only the ball could be hit.
  EXPECT_FALSE(world.Raycast({0.0f, 3.0f}, {0.0f, -1.0f}, 1.9f));  // not there for queries either

  // Moved into the obstacle while off: still nothing touches it.
  ball.transform().SetPosition({0.0f, 0.1f});
  runner.Step(5);
  EXPECT_TRUE(log.entries.empty());

  rb.SetSimulated(true);
  // Read before any step, so this is the velocity stored while the body was off, with no gravity
  // added.
  EXPECT_EQ(rb.velocity(), Vec2(0.0f, -3.0f));
  runner.Step(2);
  EXPECT_EQ(log.Count("Enter:Obstacle"), 1);
}

TEST_F(Rigidbody2DTest, TransformAndBodyFollowEachOther) {
  auto& rb = FloatingBody({1.0f, 2.0f});
  rb.SetVelocity({1.0f, 0.0f});
  runner.Step(50);
  EXPECT_NEAR(rb.transform().position().x, 2.0f, 1e-4f);

  // Game code moves and turns the object: the body jumps there and carries on.
  rb.transform().SetPosition({-4.0f, 0.0f, 3.0f});
  rb.transform().SetRotation(90.0f);
  runner.Step();
  // The jump keeps the velocity: one step at 1 m/s adds 0.02 to the new x of -4.
  EXPECT_NEAR(rb.position().x, -4.0f + 0.02f, 1e-4f);
  EXPECT_NEAR(rb.rotation(), 90.0f, 1e-3f);
  EXPECT_NEAR(rb.velocity().x, 1.0f, 1e-5f);
  EXPECT_FLOAT_EQ(rb.transform().position().z, 3.0f);  // depth is left alone

  // Spin written back to the transform in degrees.
  rb.SetAngularVelocity(90.0f);
  runner.Step(50);
  // One second at 90 degrees per second on top of the 90 set above.
  EXPECT_NEAR(rb.transform().rotation(), 180.0f, 0.01f);
}

TEST_F(Rigidbody2DTest, ScaleZeroHidesTheShapesWithoutBreakingTheBody) {
  auto& ball = Ball({0.0f, 1.0f});
  auto& rb = *ball.GetComponent<engine::Rigidbody2D>();
  auto& circle = *ball.GetComponent<engine::CircleCollider2D>();
  Box({0.0f, -0.5f}, {10.0f, 1.0f}, "Ground");
  runner.StepSeconds(1.0f);
  rb.SetSimulated(false);
  // A scale of zero makes the radius zero. The collider then has to hold no shape at all, and it
  // must build one again once the scale returns.
  ball.transform().SetLocalScale({0.0f, 0.0f, 0.0f});
  runner.Step(3);
  EXPECT_EQ(circle.shapeCount(), 0u);

  ball.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  rb.SetSimulated(true);
  runner.StepSeconds(1.0f);
  // Exactly one shape: restoring the scale must not leave duplicates behind.
  EXPECT_EQ(circle.shapeCount(), 1u);
  EXPECT_NEAR(Pos(ball).y, 0.25f, 0.01f);  // back on the ground, not through it
  ball.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
  runner.StepSeconds(1.0f);
  EXPECT_NEAR(Pos(ball).y, 0.5f, 0.01f);  // a scaled circle is a bigger circle
}

TEST_F(Rigidbody2DTest, CircleRadiusChangedAtRunTimeTakesEffect) {
  auto& ball = Ball({0.0f, 1.0f});
  Box({0.0f, -0.5f}, {10.0f, 1.0f}, "Ground");
  runner.StepSeconds(1.0f);
  // The larger circle starts out sunk 0.5 into the ground, so the solver has to push the ball up
  // to its new resting height of 0.75.
  ball.GetComponent<engine::CircleCollider2D>()->SetRadius(0.75f);
  runner.StepSeconds(1.0f);
  EXPECT_NEAR(Pos(ball).y, 0.75f, 0.01f);
}

TEST_F(Rigidbody2DTest, MovingToAnIgnoredLayerTakesEffectAtOnce) {
  // The name has to exist before the call below, which returns false and changes nothing for an
  // unknown one.
  engine.layers().SetName(9, "CantDrawOver");
  ASSERT_TRUE(world.IgnoreLayerCollision("Default", "CantDrawOver"));
  auto& ground = Box({0.0f, -0.5f}, {10.0f, 1.0f}, "Ground");
  auto& ball = Ball({0.0f, 1.0f});
  auto& log = ball.AddComponent<ContactLog>();
  runner.StepSeconds(1.0f);
  ASSERT_EQ(log.Count("Enter:Ground"), 1);

  ground.SetLayer(9);
  runner.Step();
  // The ball was already resting on the ground, so the layer change must end an existing contact
  // as well as prevent new ones.
  EXPECT_EQ(log.Count("Exit:Ground"), 1);
  runner.StepSeconds(0.5f);
  EXPECT_LT(Pos(ball).y, -0.5f);
  // The pair was ignored as Default and 9 and is queried here the other way round: the rule holds
  // in both directions. Bit 0 of layer 9's mask stands for Default.
  EXPECT_TRUE(world.GetIgnoreLayerCollision(9, 0));
  EXPECT_EQ(world.GetLayerCollisionMask(9) & 1u, 0u);
}

TEST_F(Rigidbody2DTest, UnknownLayerNameLogsAndChangesNothing) {
  testing_support::LogCapture capture;
  EXPECT_FALSE(world.IgnoreLayerCollision("Default", "Nowhere"));
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(capture.Contains("Nowhere"));
  EXPECT_EQ(world.GetLayerCollisionMask(0), engine::PhysicsWorld::kAllLayers);
}

TEST_F(Rigidbody2DTest, ColliderOnAChildIsPartOfTheBodyAndMovesWithIt) {
  auto& rb = FloatingBody();
  auto& child = engine.CreateObject("Nose", &rb.transform());
  child.transform().SetLocalPosition({1.0f, 0.0f});
  auto& box = child.AddComponent<engine::BoxCollider2D>();
  // The child has no body, so its collider finds the one on its parent.
  EXPECT_EQ(box.attachedRigidbody(), &rb);
  rb.SetVelocity({0.0f, 1.0f});
  runner.Step(50);
  EXPECT_NEAR(child.transform().position().y, 1.0f, 1e-4f);
  const auto hit = world.Raycast({1.0f, 5.0f}, {0.0f, -1.0f});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, &box);
  // After one second the box is centred at y = 1, and its half height of 0.5 puts the top at 1.5.
  // The ball's own circle ends at x = 0.25 and cannot take this hit.
  EXPECT_NEAR(hit.point.y, 1.5f, 1e-3f);

  // Moved within the body: the shape follows.
  child.transform().SetLocalPosition({3.0f, 0.0f});
  runner.Step();
  // The box now covers x from 2.5 to 3.5. At its former place, 0.5 to 1.5, this ray would miss it.
  EXPECT_TRUE(world.Raycast({3.0f, 5.0f}, {0.0f, -1.0f}));
}

TEST_F(Rigidbody2DTest, DisablingTheBodyLeavesItsCollidersStaticWhereTheyAre) {
  auto& rb = FloatingBody({2.0f, 0.0f});
  auto& circle = *rb.gameObject().GetComponent<engine::CircleCollider2D>();
  rb.SetEnabled(false);
  EXPECT_EQ(circle.attachedRigidbody(), nullptr);
  // The collider outlives its body with a single shape, and the ray below still finds it. Enabling
  // the body again must move that shape over, not add a second.
  EXPECT_EQ(circle.shapeCount(), 1u);
  EXPECT_TRUE(world.Raycast({2.0f, 5.0f}, {0.0f, -1.0f}));
  rb.SetEnabled(true);
  EXPECT_EQ(circle.attachedRigidbody(), &rb);
  EXPECT_EQ(circle.shapeCount(), 1u);
}

TEST_F(Rigidbody2DTest, ComponentOrderAndDeactivationLeaveNoBodiesBehind) {
  // Collider before body, then body before collider; deactivated and reactivated.
  auto& a = engine.CreateObject("A");
  a.AddComponent<engine::CircleCollider2D>();
  auto& rbA = a.AddComponent<engine::Rigidbody2D>();
  auto& b = engine.CreateObject("B");
  b.AddComponent<engine::Rigidbody2D>();
  b.AddComponent<engine::CircleCollider2D>();
  EXPECT_EQ(a.GetComponent<engine::CircleCollider2D>()->attachedRigidbody(), &rbA);
  // One body per object in either order. For A this means that a collider added ahead of its
  // Rigidbody2D leaves no extra body behind.
  EXPECT_EQ(world.bodyCount(), 2u);
  a.SetActive(false);
  b.SetActive(false);
  EXPECT_EQ(world.bodyCount(), 0u);
  a.SetActive(true);
  EXPECT_EQ(world.bodyCount(), 1u);
  // A is active and B is still inactive here, so destruction is covered for both states.
  engine.Destroy(a);
  engine.Destroy(b);
  engine.ApplyPendingChanges();
  EXPECT_EQ(world.bodyCount(), 0u);
}

TEST_F(Rigidbody2DTest, ConcavePolygonHoldsABallInItsNotch) {
  // A U shape: its convex hull would hold the ball up at the rim.
  auto& cup = engine.CreateObject("Cup");
  // The notch runs from x = -1 to 1 with its floor at y = 1 and its rim at 2. A ball of radius
  // 0.25 rests at 1.25 in the notch, but would rest at 2.25 on the convex hull.
  cup.AddComponent<engine::PolygonCollider2D>().SetPoints({{-2.0f, 0.0f},
                                                           {2.0f, 0.0f},
                                                           {2.0f, 2.0f},
                                                           {1.0f, 2.0f},
                                                           {1.0f, 1.0f},
                                                           {-1.0f, 1.0f},
                                                           {-1.0f, 2.0f},
                                                           {-2.0f, 2.0f}});
  auto& ball = Ball({0.0f, 3.0f});
  runner.StepSeconds(2.0f);
  EXPECT_NEAR(Pos(ball).y, 1.25f, 0.01f);
}

TEST_F(Rigidbody2DTest, BadValuesAndAMissingWorldLogAndKeepRunning) {
  testing_support::LogCapture capture;
  auto& rb = FloatingBody();
  rb.SetMass(-1.0f);
  // The refused mass leaves the default of 1 in place, just as the refused radius below leaves
  // 0.25.
  EXPECT_FLOAT_EQ(rb.mass(), 1.0f);
  rb.gameObject().GetComponent<engine::CircleCollider2D>()->SetRadius(-2.0f);
  EXPECT_FLOAT_EQ(rb.gameObject().GetComponent<engine::CircleCollider2D>()->radius(), 0.25f);

  engine::Engine bare;  // no physics installed
  auto& obj = bare.CreateObject("Loose");
  obj.AddComponent<engine::Rigidbody2D>();
  obj.AddComponent<engine::CircleCollider2D>();
  bare.Frame(0.02f);
  // The capture spans both engines, so this total takes in the refused mass and radius as well as
  // the components added without a world.
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 4u);
  EXPECT_TRUE(capture.Contains("InstallPhysics"));
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

TEST_F(PhysicsTest, StaticColliderMovedByGameCodeCollidesWhereItNowIs) {
  auto& ground = Box({0.0f, -0.5f}, {10.0f, 1.0f}, "Ground");
  auto& ball = Ball({0.0f, 1.0f});
  runner.StepSeconds(2.0f);  // at rest, and asleep
  // The sleep is a precondition: a body at rest has to be woken by the ground moving away, or it
  // would hang in the air.
  ASSERT_FALSE(ball.GetComponent<engine::Rigidbody2D>()->IsAwake());

  ground.transform().SetPosition({0.0f, -2.5f});
  runner.StepSeconds(2.0f);
  // The ground's top is now at -2.5 + 0.5 = -2, and the ball's radius adds 0.25.
  EXPECT_NEAR(Pos(ball).y, -1.75f, 0.01f);

  // Turned on end: a wall now, the ball drops past it.
  ground.transform().SetRotation(90.0f);
  // The box now covers x from -0.5 to 0.5 and y from -7.5 to 2.5, so there is no floor at -2 to
  // hold the ball above -3.
  runner.StepSeconds(1.0f);
  EXPECT_LT(Pos(ball).y, -3.0f);
}

TEST_F(PhysicsTest, ObstacleTakenFromAPoolAndPlacedInTheSameFrameIsWhereItWasPlaced) {
  auto& obstacle = Box({50.0f, 50.0f}, {1.0f, 1.0f}, "Obstacle");
  obstacle.SetActive(false);
  runner.Step();
  obstacle.SetActive(true);
  // No step runs between reactivation and this move, so the next step has to use the new position
  // and not the one the obstacle was put away with.
  obstacle.transform().SetPosition({0.0f, -1.0f});
  auto& ball = Ball({0.0f, 1.0f});
  auto& log = ball.AddComponent<ContactLog>();
  runner.StepSeconds(1.0f);
  EXPECT_EQ(log.Count("Enter:Obstacle"), 1);
  // This ray runs from y = 52 to 47 through the old place, so a shape left there would be hit.
  EXPECT_FALSE(world.Raycast({50.0f, 52.0f}, {0.0f, -1.0f}, 5.0f));
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

TEST_F(PhysicsTest, ColliderReparentedOntoABodyJoinsItAndLeavesItWhenTakenOff) {
  auto& ball = Ball({0.0f, 0.0f});
  auto& rb = *ball.GetComponent<engine::Rigidbody2D>();
  rb.SetGravityScale(0.0f);
  auto& shield = Box({3.0f, 0.0f}, {0.5f, 0.5f}, "Shield");
  auto& box = *shield.GetComponent<engine::BoxCollider2D>();
  ASSERT_EQ(box.attachedRigidbody(), nullptr);

  // Reparenting keeps the world pose, so the shield stays at x = 3 beside the ball and becomes an
  // offset part of its body.
  shield.transform().SetParent(&ball.transform());
  runner.Step();
  EXPECT_EQ(box.attachedRigidbody(), &rb);
  rb.SetVelocity({0.0f, 1.0f});
  runner.Step(50);
  EXPECT_TRUE(world.Raycast({3.0f, 5.0f}, {0.0f, -1.0f}));
  // One second at 1 m/s lifts the shield's centre to y = 1, and its half height adds 0.25.
  EXPECT_NEAR(world.Raycast({3.0f, 5.0f}, {0.0f, -1.0f}).point.y, 1.25f, 0.01f);

  shield.transform().SetParent(nullptr);
  runner.Step();
  EXPECT_EQ(box.attachedRigidbody(), nullptr);
  // Taken off the body, the collider carries on as a static one with its single shape.
  EXPECT_EQ(box.shapeCount(), 1u);
}

}  // namespace
}  // namespace physics_test
