#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kShift = 4096.0f;

// A ball rolling along a static line and a ground box, far out along x, the way a long
// track has it just before the world is shifted back toward the origin.
class WorldShiftTest : public PhysicsTest {
 protected:
  WorldShiftTest() {
    ball.GetComponent<engine::Rigidbody2D>()->SetVelocity({3.0f, 0.0f});
    runner.StepSeconds(1.0f);  // settled on the line, rolling
  }

  engine::GameObject& line = Line({{kShift - 20.0f, 0.0f}, {kShift + 40.0f, 0.0f}}, 0.1f);
  engine::GameObject& wall = Box({kShift + 30.0f, 1.0f}, {1.0f, 2.0f}, "Wall");
  engine::GameObject& ball = Ball({kShift, 0.5f});
  ContactLog& log = ball.AddComponent<ContactLog>();
};

TEST_F(WorldShiftTest, BodiesMoveExactlyAndKeepTheirVelocityAndContacts) {
  ASSERT_EQ(log.Count("Enter:Line"), 1);
  const Vec2 before = Pos(ball);
  const Vec2 velocity = ball.GetComponent<engine::Rigidbody2D>()->velocity();
  const std::size_t calls = log.entries.size();

  engine.ShiftWorld({-kShift, 0.0f, 0.0f});

  EXPECT_EQ(Pos(ball).x, before.x - kShift);
  EXPECT_EQ(Pos(ball).y, before.y);
  EXPECT_EQ(Pos(wall).x, 30.0f);
  EXPECT_EQ(engine.worldShift(), (Vec3{-kShift, 0.0f, 0.0f}));
  runner.Step(1);
  // Still on the line: its contact lived through the shift, with no exit and no new enter.
  EXPECT_EQ(log.Count("Enter:Line"), 1);
  EXPECT_EQ(log.Count("Exit:Line"), 0);
  ASSERT_GT(log.entries.size(), calls);
  EXPECT_EQ(log.entries.back().text, "Stay:Line");
  EXPECT_NEAR(ball.GetComponent<engine::Rigidbody2D>()->velocity().x, velocity.x, 0.05f);
  EXPECT_NEAR(Pos(ball).y, before.y, 0.01f);
}

TEST_F(WorldShiftTest, StaticCollidersPlacedOrMovedAfterAShiftStandWhereTheirTransformsSay) {
  engine.ShiftWorld({-kShift, 0.0f, 0.0f});
  // A collider moved after the shift, and one made after it, both in the shifted world.
  wall.transform().SetPosition({5.0f, 1.0f, 0.0f});
  Box({-8.0f, 1.0f}, {1.0f, 2.0f}, "Behind");
  runner.StepSeconds(2.0f);
  EXPECT_EQ(log.Count("Enter:Wall"), 1);
  EXPECT_LT(Pos(ball).x, 4.5f);
  const engine::RaycastHit2D hit = world.Raycast({0.0f, 1.0f}, {-1.0f, 0.0f}, 20.0f);
  ASSERT_TRUE(hit.collider != nullptr);
  EXPECT_EQ(hit.collider->gameObject().name(), "Behind");
  EXPECT_NEAR(hit.point.x, -7.5f, 1e-3f);
}

TEST_F(WorldShiftTest, ARootThatKeepsItsPlaceStaysAndChildrenFollowTheirRoot) {
  struct Anchored : engine::Component {
    bool MovesWithWorld() const override { return false; }
  };
  auto& held = engine.CreateObject("Held");
  held.AddComponent<Anchored>();
  held.transform().SetPosition({5.0f, 5.0f, 0.0f});
  auto& child = engine.CreateObject("Child", &ball.transform());
  child.transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
  const float childX = child.transform().position().x;

  engine.ShiftWorld({-kShift, 0.0f, 0.0f});

  EXPECT_EQ(held.transform().position(), (Vec3{5.0f, 5.0f, 0.0f}));
  EXPECT_EQ(child.transform().localPosition(), (Vec3{1.0f, 0.0f, 0.0f}));
  EXPECT_NEAR(child.transform().position().x, childX - kShift, 1e-3f);
}

}  // namespace
}  // namespace physics_test
