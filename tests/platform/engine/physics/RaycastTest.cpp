/*
 * Checks which collider a ray reports and the point, normal and distance it returns. The tests
 * place static boxes and lines, cast straight away without stepping, and compare the hits with
 * values worked out from the shapes. Layer masks, ray length, start position and the trigger
 * setting each decide whether a collider counts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::Vec2;

class RaycastTest : public PhysicsTest {
 protected:
  void SetUp() override {
    engine.layers().SetName(8, "Line");
    engine.layers().SetName(9, "CantDrawOver");
  }
};

TEST_F(RaycastTest, HitsOnlyTheLayersAskedFor) {
  // Two boxes stacked under the origin: the nearer one is on the wrong layer.
  auto& near = Box({0.0f, -1.0f}, {1.0f, 0.2f}, "Near");
  near.SetLayer(engine.layers().NameToLayer("CantDrawOver"));
  auto& far = Box({0.0f, -3.0f}, {1.0f, 0.2f}, "Far");
  far.SetLayer(engine.layers().NameToLayer("Line"));

  const auto all = world.Raycast({0.0f, 0.0f}, {0.0f, -1.0f}, 10.0f);
  const auto line = world.Raycast({0.0f, 0.0f}, {0.0f, -1.0f}, 10.0f, engine.layers().GetMask({"Line"}));
  const auto none = world.Raycast({0.0f, 0.0f}, {0.0f, -1.0f}, 10.0f, engine.layers().GetMask({"Default"}));

  ASSERT_TRUE(all);
  EXPECT_EQ(&all.collider->gameObject(), &near);
  ASSERT_TRUE(line);
  EXPECT_EQ(&line.collider->gameObject(), &far);
  // The far box is centred at -3 and 0.2 high, so its top is at -2.9. The near box's top at -0.9
  // would show up here if the mask were ignored.
  EXPECT_NEAR(line.point.y, -2.9f, 1e-4f);
  EXPECT_NEAR(line.distance, 2.9f, 1e-4f);
  EXPECT_NEAR(line.normal.y, 1.0f, 1e-5f);
  EXPECT_FALSE(none);
}

TEST_F(RaycastTest, FortyFiveDegreeEdgeGivesItsSurfaceNormalAndPoint) {
  // The magnet's slope check: straight down from above a drawn line at 45 degrees.
  struct Case {
    const char* name;
    std::vector<Vec2> points;
    float radius;
  };
  const float s = std::sqrt(0.5f);
  // The first two cases are the same segment with its ends swapped. The normal must face the ray
  // in both, whichever way the line was drawn.
  for (const Case& c : {Case{"drawn left to right", {{-1.0f, -1.0f}, {1.0f, 1.0f}}, 0.0f},
                        Case{"drawn right to left", {{1.0f, 1.0f}, {-1.0f, -1.0f}}, 0.0f},
                        Case{"thick", {{-1.0f, -1.0f}, {1.0f, 1.0f}}, 0.1f}}) {
    SCOPED_TRACE(c.name);
    auto& line = Line(c.points, c.radius);
    line.SetLayer(8);
    const auto hit = world.Raycast({0.0f, 2.0f}, {0.0f, -1.0f}, 5.0f, 1u << 8);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.normal.x, -s, 1e-5f);
    EXPECT_NEAR(hit.normal.y, s, 1e-5f);
    // The normal's dot product with straight up is its y, about 0.7071, whose arc cosine is 45
    // degrees.
    const float angle = std::acos(Vec2::Dot(hit.normal, {0.0f, 1.0f})) * 180.0f / 3.14159265f;
    EXPECT_NEAR(angle, 45.0f, 1e-3f);
    // The surface of a thick line is radius * sqrt(2) above its centre line along a vertical ray.
    EXPECT_NEAR(hit.point.y, c.radius * std::sqrt(2.0f), 1e-4f);
    engine.Destroy(line);
    // Destroy takes effect when pending changes are applied. Without this the next case's ray
    // could hit the line left from this one.
    engine.ApplyPendingChanges();
  }
}

TEST_F(RaycastTest, MissesWhatIsOutOfReachBehindOrAroundTheOrigin) {
  Box({0.0f, -2.0f}, {1.0f, 1.0f}, "Box");
  Line({{-1.0f, 5.0f}, {1.0f, 5.0f}}, 0.2f);
  struct Case {
    const char* name;
    Vec2 origin, direction;
    float distance;
  };
  // The box's top is at -1.5, beyond a ray of length 1 from the origin. The line's rounded end
  // reaches x = 1 + 0.2 = 1.2, so a ray at 1.3 passes it.
  for (const Case& c :
       {Case{"too short", {0, 0}, {0, -1}, 1.0f}, Case{"pointing away", {0, 0}, {1, 0}, 10.0f},
        Case{"from inside", {0, -2}, {0, -1}, 10.0f}, Case{"zero direction", {0, 0}, {0, 0}, 10.0f},
        Case{"past the rounded end", {1.3f, 0}, {0, 1}, 10.0f}}) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(world.Raycast(c.origin, c.direction, c.distance));
  }
  // Within the radius of the line's end, the ray meets the rounded cap.
  const auto cap = world.Raycast({1.1f, 0.0f}, {0.0f, 1.0f}, 10.0f);
  ASSERT_TRUE(cap);
  // At x = 1.1 the ray is 0.1 off the cap's centre, so it meets the circle at 5 - sqrt(0.04 -
  // 0.01), about 4.83.
  EXPECT_LT(cap.point.y, 5.0f);
  EXPECT_GT(cap.point.y, 4.8f);
}

TEST_F(RaycastTest, TriggersAreHitUnlessTheWorldSaysOtherwise) {
  Box({0.0f, -1.0f}, {1.0f, 0.2f}, "Zone", true);
  EXPECT_TRUE(world.Raycast({0.0f, 0.0f}, {0.0f, -1.0f}, 5.0f));
  world.SetQueriesHitTriggers(false);
  EXPECT_FALSE(world.Raycast({0.0f, 0.0f}, {0.0f, -1.0f}, 5.0f));
}

}  // namespace
}  // namespace physics_test
