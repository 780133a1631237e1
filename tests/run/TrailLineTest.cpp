/*
 * Tests of a drawn line on its own, with an engine that has physics but no scene. Points go in
 * through AddPoint, and the checks compare three views of them that can differ: the line's own
 * count, the collider's points and the renderer's positions. The last test repeats the feeding
 * with a halo and compares both trails.
 */
#include "run/TrailLine.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "run/LineTemplate.h"
#include "run/RunScene.h"

namespace inkroll {
namespace {

class DrawnLine : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::InstallPhysics(e);
    line = engine().Instantiate(*LineTemplate::Make({})).GetComponent<TrailLine>();
  }
  // Sharing a name with the namespace is harmless here: lookup of a name before :: ignores
  // functions, so engine::Engine still resolves.
  engine::Engine& engine() { return e; }
  // Points (i, 0) for i in [first, last], one unit apart.
  void AddRow(int first, int last) {
    // The spacing of one unit has to stay at or above pointsMinDistance, or points would be
    // skipped.
    for (int i = first; i <= last; ++i) line->AddPoint(static_cast<float>(i), 0.0f);
  }
  std::vector<float> ColliderXs() const {
    std::vector<float> xs;
    for (engine::Vec2 p : line->edgeCollider->points()) xs.push_back(p.x);
    return xs;
  }
  static std::vector<float> Range(int first, int last) {
    std::vector<float> xs;
    for (int i = first; i <= last; ++i) xs.push_back(static_cast<float>(i));
    return xs;
  }

  engine::Engine e;
  TrailLine* line = nullptr;
};

TEST_F(DrawnLine, FirstPointIsAlwaysKeptButGivesTheColliderNothing) {
  // With a minimum of 1000 any distance check would refuse (3, 4), so the first point must bypass
  // it. The collider stays empty because an edge needs two points.
  line->pointsMinDistance = 1000.0f;
  line->AddPoint(3.0f, 4.0f);
  EXPECT_EQ(line->pointsCount, 1);
  EXPECT_EQ(line->GetLastPoint(), (engine::Vec2{3.0f, 4.0f}));
  EXPECT_TRUE(line->edgeCollider->points().empty());
  EXPECT_EQ(line->trailRenderer->positionCount(), 1);
}

TEST_F(DrawnLine, PointsCloserThanTheMinimumDistanceAreIgnored) {
  line->pointsMinDistance = 0.5f;
  line->AddPoint(0.0f, 0.0f);
  line->AddPoint(0.0f, 0.49f);  // closer: ignored
  EXPECT_EQ(line->pointsCount, 1);
  // Measured from (0, 0), since the ignored point never became the last one. From (0, 0.49) it
  // would be only about 0.31 away and would be refused.
  line->AddPoint(0.3f, 0.4f);  // exactly 0.5 away: kept
  EXPECT_EQ(line->pointsCount, 2);
  EXPECT_EQ(line->edgeCollider->points().size(), 2u);
  EXPECT_EQ(line->trailRenderer->positionCount(), 2);
}

TEST_F(DrawnLine, AtFiftyPointsAcceptedPointsAlternateBetweenDroppingAndJoining) {
  AddRow(1, 50);
  EXPECT_EQ(line->pointsCount, 50);
  EXPECT_EQ(ColliderXs(), Range(1, 50));
  line->AddPoint(51.0f, 0.0f);  // drops point 1; reaches the renderer only
  EXPECT_EQ(line->pointsCount, 49);
  EXPECT_EQ(ColliderXs(), Range(2, 50));
  EXPECT_EQ(line->trailRenderer->positionCount(), 50);
  // The next point is measured against point 50, the renderer's copy of the last kept one.
  EXPECT_EQ(line->GetLastPoint(), (engine::Vec2{50.0f, 0.0f}));
  // The collider now runs from 50 straight to 52: point 51 never joins it, although the renderer
  // showed it.
  line->AddPoint(52.0f, 0.0f);
  EXPECT_EQ(line->pointsCount, 50);
  std::vector<float> expected = Range(2, 50);
  expected.push_back(52.0f);
  EXPECT_EQ(ColliderXs(), expected);
}

TEST_F(DrawnLine, LineWidthSetsTheColliderRadiusToHalf) {
  line->SetLineWidth(0.3f);
  EXPECT_FLOAT_EQ(line->edgeCollider->edgeRadius(), 0.15f);
}

}  // namespace
}  // namespace inkroll

namespace inkroll {
namespace {

TEST(DrawnLineHalo, FollowsTheStrokesPointsWiderAndUnderIt) {
  engine::Engine e;
  engine::InstallPhysics(e);
  LineStyle style;
  style.halo = engine::Color::White();
  auto* line = e.Instantiate(*LineTemplate::Make(style)).GetComponent<TrailLine>();
  ASSERT_NE(line->haloRenderer.Get(), nullptr);
  // More points than a line keeps, so the oldest are dropped on both trails alike.
  for (int i = 0; i < TrailLine::kMaxPoints + 5; ++i) line->AddPoint(static_cast<float>(i), 0.0f);
  // Comparing every x shows that both trails dropped the same points, not merely equally many.
  const engine::TrailRenderer& stroke = *line->trailRenderer;
  const engine::TrailRenderer& halo = *line->haloRenderer;
  ASSERT_EQ(halo.positionCount(), stroke.positionCount());
  for (int i = 0; i < stroke.positionCount(); ++i) EXPECT_EQ(halo.GetPosition(i).x, stroke.GetPosition(i).x);
  EXPECT_GT(halo.startWidth, stroke.startWidth);
  EXPECT_LT(halo.sortingOrder, stroke.sortingOrder);
  // Without a halo colour there is no rim.
  EXPECT_EQ(e.Instantiate(*LineTemplate::Make({})).GetComponent<TrailLine>()->haloRenderer.Get(), nullptr);
}

}  // namespace
}  // namespace inkroll
