#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::Vec2;

// Box2D's contact slop: resting shapes overlap by about this much.
constexpr float kSlop = 0.005f;

std::vector<Vec2> FlatChain(int count, float from, float to) {
  std::vector<Vec2> points;
  for (int i = 0; i < count; ++i)
    points.push_back({from + (to - from) * static_cast<float>(i) / (count - 1), 0.0f});
  return points;
}

struct RestCase {
  const char* name;
  bool rightToLeft;
  float ballRadius;
  float edgeRadius;
};

class EdgeRestTest : public PhysicsTest, public ::testing::WithParamInterface<RestCase> {};

TEST_P(EdgeRestTest, BallComesToRestAtTheSumOfBothRadiiAboveTheChain) {
  const RestCase& c = GetParam();
  auto points = FlatChain(50, -5.0f, 5.0f);
  if (c.rightToLeft) std::reverse(points.begin(), points.end());
  Line(points, c.edgeRadius);
  auto& ball = Ball({0.3f, 2.0f}, c.ballRadius);

  runner.StepSeconds(3.0f);

  EXPECT_NEAR(Pos(ball).y, c.ballRadius + c.edgeRadius, 2.0f * kSlop);
  EXPECT_NEAR(ball.GetComponent<engine::Rigidbody2D>()->velocity().y, 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(BothDirections, EdgeRestTest,
                         ::testing::Values(RestCase{"LeftToRight", false, 0.25f, 0.1f},
                                           RestCase{"RightToLeft", true, 0.25f, 0.1f},
                                           RestCase{"ThickLine", true, 0.25f, 0.4f},
                                           RestCase{"NoRadius", false, 0.3f, 0.0f}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(PhysicsTest, BallDoesNotFallThroughALineFromBelowEither) {
  // Two-sided: a ball thrown up into a line stops under it.
  Line(FlatChain(10, -2.0f, 2.0f), 0.1f);
  auto& ball = Ball({0.0f, -1.0f});
  auto& rb = *ball.GetComponent<engine::Rigidbody2D>();
  rb.SetGravityScale(-1.0f);
  runner.StepSeconds(2.0f);
  EXPECT_NEAR(Pos(ball).y, -0.35f, 2.0f * kSlop);
}

TEST_F(PhysicsTest, RedrawingTheLineUnderARestingBallKeepsOneContact) {
  // The line drawer hands the collider new points every frame while the ball rolls on it.
  auto& line = Line(FlatChain(5, -3.0f, 1.0f), 0.1f);
  auto& ball = Ball({0.0f, 1.0f});
  auto& log = ball.AddComponent<ContactLog>();
  runner.StepSeconds(1.5f);
  ASSERT_EQ(log.Count("Enter:Line"), 1);

  for (int i = 0; i < 20; ++i) {
    line.GetComponent<engine::EdgeCollider2D>()->SetPoints(FlatChain(5 + i, -3.0f, 1.0f + 0.2f * i));
    runner.Step();
  }
  EXPECT_EQ(log.Count("Enter:Line"), 1);
  EXPECT_EQ(log.Count("Exit:Line"), 0);
  EXPECT_NEAR(Pos(ball).y, 0.35f, 2.0f * kSlop);
}

TEST_F(PhysicsTest, LineRedrawnThenRemovedBeforeTheNextStepStillEndsTheContact) {
  // Between two steps the redrawn line has no contacts yet; removing it then must not
  // leave the ball believing it is still on a line.
  struct Case {
    const char* name;
    bool destroy;
  };
  for (const Case& c : {Case{"destroyed", true}, Case{"deactivated", false}}) {
    SCOPED_TRACE(c.name);
    auto& line = Line(FlatChain(5, -3.0f, 3.0f), 0.1f);
    auto& ball = Ball({0.0f, 1.0f});
    auto& log = ball.AddComponent<ContactLog>();
    runner.StepSeconds(1.0f);
    ASSERT_EQ(log.Count("Enter:Line"), 1);
    line.GetComponent<engine::EdgeCollider2D>()->SetPoints(FlatChain(6, -3.0f, 3.5f));
    if (c.destroy) {
      engine.Destroy(line);
      engine.ApplyPendingChanges();
    } else {
      line.SetActive(false);
    }
    EXPECT_EQ(log.Count("Exit:Line"), 1);
    runner.Step(3);
    EXPECT_EQ(log.Count("Exit:Line"), 1);
    engine.Destroy(ball);
    if (!c.destroy) engine.Destroy(line);
    engine.ApplyPendingChanges();
  }
}

TEST_F(PhysicsTest, EdgeRadiusChangedAtRunTimeLiftsTheBall) {
  auto& line = Line(FlatChain(10, -3.0f, 3.0f), 0.05f);
  auto& ball = Ball({0.0f, 1.0f});
  runner.StepSeconds(1.5f);
  line.GetComponent<engine::EdgeCollider2D>()->SetEdgeRadius(0.3f);
  runner.StepSeconds(1.5f);
  EXPECT_NEAR(Pos(ball).y, 0.55f, 2.0f * kSlop);
}

TEST_F(PhysicsTest, EdgeWithOnePointOrRepeatedPointsHasNoDegenerateSegments) {
  auto& single = Line({{0.0f, 0.0f}}, 0.1f, "Single");
  auto& repeated = Line({{0.0f, 1.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}}, 0.1f, "Repeated");
  EXPECT_EQ(single.GetComponent<engine::EdgeCollider2D>()->shapeCount(), 0u);
  // One real segment.
  EXPECT_EQ(repeated.GetComponent<engine::EdgeCollider2D>()->shapeCount(), 1u);
}

struct GlideCase {
  const char* name;
  bool below;  // pressed up against the line instead of resting on it
  bool rightToLeft;
  bool box;
};

class EdgeGlideTest : public PhysicsTest, public ::testing::WithParamInterface<GlideCase> {};

TEST_P(EdgeGlideTest, SlidesAcrossTheJointsOfAFinelyDrawnLineWithoutHopping) {
  // A stroke is drawn in steps of about a tenth of a unit; every joint of it must be smooth,
  // from either side of the line and whichever way it was drawn.
  const GlideCase& c = GetParam();
  std::vector<engine::Vec2> points;
  for (float x = -2.0f; x < 60.0f; x += 0.13f) points.push_back({x, 0.0f});
  if (c.rightToLeft) std::reverse(points.begin(), points.end());
  Line(points, 0.11f);
  const float side = c.below ? -1.0f : 1.0f;
  engine::GameObject* mover = nullptr;
  if (c.box) {
    mover = &Box({0.0f, 0.5f * side}, {0.5f, 0.5f}, "Crate");
    mover->AddComponent<engine::Rigidbody2D>();
  } else {
    mover = &Ball({0.0f, 0.5f * side});
  }
  auto* body = mover->GetComponent<engine::Rigidbody2D>();
  // Light gravity and a sliding body, as the game's: the slightest bump throws it off.
  body->SetGravityScale(0.35f * side);
  body->SetFreezeRotation(true);
  auto& log = mover->AddComponent<ContactLog>();
  runner.StepSeconds(1.0f);
  const float rest = std::fabs(Pos(*mover).y);
  ASSERT_NEAR(rest, 0.25f + 0.11f, 0.02f);
  body->SetVelocity({8.0f, 0.0f});
  float farthest = 0.0f;
  for (int i = 0; i < 200; ++i) {
    runner.Step();
    farthest = std::max(farthest, std::fabs(Pos(*mover).y));
  }
  EXPECT_GT(Pos(*mover).x, 20.0f);
  EXPECT_LT(farthest, rest + kSlop) << "it hopped at a joint";
  // One contact with the line all the way, however many segments it crossed.
  EXPECT_EQ(log.Count("Enter:Line"), 1);
  EXPECT_EQ(log.Count("Exit:Line"), 0);
}

INSTANTIATE_TEST_SUITE_P(BothSides, EdgeGlideTest,
                         ::testing::Values(GlideCase{"BallAbove", false, false, false},
                                           GlideCase{"BallAboveRightToLeft", false, true, false},
                                           GlideCase{"BallBelow", true, false, false},
                                           GlideCase{"BallBelowRightToLeft", true, true, false},
                                           GlideCase{"BoxAbove", false, false, true},
                                           GlideCase{"BoxBelowRightToLeft", true, true, true}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(PhysicsTest, EdgeCollidesWhereItsObjectPutsIt) {
  // The line drawer's set-up: the collider sits on a child moved so that its points are
  // world positions.
  auto& line = engine.CreateObject("Line");
  auto& child = engine.CreateObject("Edge", &line.transform());
  auto& edge = child.AddComponent<engine::EdgeCollider2D>();
  edge.SetEdgeRadius(0.1f);
  line.transform().SetPosition({4.0f, 7.0f});
  child.transform().SetLocalPosition({-4.0f, -7.0f});
  edge.SetPoints(FlatChain(10, -3.0f, 3.0f));
  auto& ball = Ball({0.0f, 1.0f});
  runner.StepSeconds(1.5f);
  EXPECT_NEAR(Pos(ball).y, 0.35f, 2.0f * kSlop);
}

}  // namespace
}  // namespace physics_test
