/*
 * Checks gradients by value, and lines and trails by drawing a frame and reading pixels back. The
 * camera shows 10 pixels per world unit with the origin at pixel (50, 50) and y going up, so a
 * world point (x, y) lands at (50 + 10x, 50 - 10y). The background is blue without red, which lets
 * a test tell stroke from background by one channel. Trail tests also step the runner, because
 * points are added and expire as frames pass.
 */
#include <gtest/gtest.h>

#include <set>

#include "RenderFixture.h"
#include "platform/engine/render/Gradient.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/TrailRenderer.h"

namespace {

using engine::Color;
using engine::Vec3;
using render_test::RenderFixture;

TEST(GradientTest, InterpolatesBetweenSortedKeysAndHoldsBeyondThem) {
  // The keys are given out of order on purpose. At 0.25 the result is halfway between red at 0 and
  // green at 0.5; at 0.75 it is halfway between opaque green and clear blue, so alpha is 0.5 too.
  // Times -1 and 2 take the end keys.
  const engine::Gradient g({{1.0f, Color{0, 0, 1, 0}}, {0.0f, Color{1, 0, 0, 1}}, {0.5f, Color{0, 1, 0, 1}}});
  struct Case {
    float t;
    Color expected;
  };
  for (const Case& c : {Case{-1.0f, {1, 0, 0, 1}}, Case{0.25f, {0.5f, 0.5f, 0, 1}},
                        Case{0.75f, {0, 0.5f, 0.5f, 0.5f}}, Case{2.0f, {0, 0, 1, 0}}}) {
    const Color got = g.Evaluate(c.t);
    EXPECT_NEAR(got.r, c.expected.r, 1e-5f) << c.t;
    EXPECT_NEAR(got.g, c.expected.g, 1e-5f) << c.t;
    EXPECT_NEAR(got.b, c.expected.b, 1e-5f) << c.t;
    EXPECT_NEAR(got.a, c.expected.a, 1e-5f) << c.t;
  }
  // A gradient without keys still has a colour: white.
  EXPECT_EQ(engine::Gradient().Evaluate(0.3f), Color::White());
}

class LineRendererTest : public RenderFixture {
 protected:
  engine::LineRenderer& AddLine(std::vector<Vec3> points, float width) {
    auto& line = engine.CreateObject("Line").AddComponent<engine::LineRenderer>();
    line.SetPositions(points);
    line.startWidth = line.endWidth = width;
    line.colorGradient = engine::Gradient::Solid(Color{1, 1, 0, 1});
    return line;
  }
};

TEST_F(LineRendererTest, CoversItsWidthWithRoundCapsAndSoftEdges) {
  // From (-2, 0) to (2, 0), 1 unit wide: pixels 30..70 across, 45..55 down.
  auto& line = AddLine({{-2, 0, 0}, {2, 0, 0}}, 1.0f);
  auto img = Frame();
  EXPECT_EQ(At(img, 50, 50).r, 255);
  EXPECT_EQ(At(img, 50, 50).b, 0);
  EXPECT_EQ(At(img, 50, 40).r, 0);    // above the stroke
  EXPECT_GT(At(img, 27, 50).r, 200);  // inside the round cap beyond the end point
  // The edge row is neither stroke nor background: anti-aliased.
  std::set<int> edgeReds;
  for (int y = 43; y <= 47; ++y) edgeReds.insert(At(img, 50, y).r);
  EXPECT_TRUE(std::any_of(edgeReds.begin(), edgeReds.end(), [](int r) { return r > 20 && r < 235; }));

  line.roundCaps = false;
  img = Frame();
  // Pixel 27 lies 3 pixels beyond the end at 30: within the cap's radius of 5, but background once
  // the caps are off.
  EXPECT_LT(At(img, 27, 50).r, 20);
}

TEST_F(LineRendererTest, WidthAndColourFollowTheLineFromStartToEnd) {
  auto& line = AddLine({{-4, 0, 0}, {0, 0, 0}, {4, 0, 0}}, 0.0f);
  // At pixel 82 the line is 90% along: 0.2 + 0.9 * 1.8 = 1.82 units wide, about 9 pixels each side
  // of the axis, so row 44 is covered. At pixel 18 it is 10% along and reaches about 2 pixels, so
  // the same row stays clear.
  line.SetWidth(0.2f, 2.0f);
  line.colorGradient = engine::Gradient::Between(Color{1, 0, 0, 1}, Color{0, 1, 0, 1});
  const auto img = Frame();
  EXPECT_NEAR(At(img, 82, 44).g + At(img, 82, 44).r, 255, 4);  // colour blend near the end
  EXPECT_GT(At(img, 82, 44).g, 150);
  EXPECT_EQ(At(img, 18, 44).b, 255);  // thin start: 6 pixels above the axis is background
}

TEST_F(LineRendererTest, PositionCountGrowsWithTheLastPointAndLocalSpaceFollowsTheObject) {
  auto& line = AddLine({{1, 2, 0}}, 1.0f);
  line.SetPositionCount(3);
  // Added points repeat the last one, so growing the count draws no stray segment to the origin.
  EXPECT_EQ(line.GetPosition(2), (Vec3{1, 2, 0}));
  line.SetPositionCount(1);
  EXPECT_EQ(line.positionCount(), 1);

  line.SetPositions({{0, 0, 0}, {1, 0, 0}});
  line.useWorldSpace = false;
  line.transform().SetPosition({0, 3, 0});
  const auto img = Frame();
  EXPECT_EQ(At(img, 55, 20).r, 255);  // drawn 3 units up with its object
  EXPECT_EQ(At(img, 55, 50).r, 0);
}

class TrailRendererTest : public RenderFixture {
 protected:
  engine::TrailRenderer& AddTrail() {
    auto& trail = engine.CreateObject("Trail").AddComponent<engine::TrailRenderer>();
    trail.minVertexDistance = 0.5f;
    trail.time = 1.0f;
    return trail;
  }
};

TEST_F(TrailRendererTest, EmittingAddsAPointEachTimeTheObjectHasMovedFarEnough) {
  auto& trail = AddTrail();
  runner.Step();
  ASSERT_EQ(trail.positionCount(), 1);
  // Distance is measured from the last point kept, not from the last frame: 0.2 and 0.4 are too
  // near 0, 0.6 is kept, 0.9 is 0.3 from that, and 1.2 is far enough again.
  for (float x : {0.2f, 0.4f, 0.6f, 0.9f, 1.2f}) {
    trail.transform().SetPosition({x, 0, 0});
    runner.Step();
  }
  ASSERT_EQ(trail.positionCount(), 3);  // the start, 0.6 and 1.2
  EXPECT_FLOAT_EQ(trail.GetPosition(1).x, 0.6f);
  EXPECT_FLOAT_EQ(trail.GetPosition(2).x, 1.2f);
  trail.emitting = false;
  trail.transform().SetPosition({5, 0, 0});
  runner.Step();
  EXPECT_EQ(trail.positionCount(), 3);
}

TEST_F(TrailRendererTest, PointsExpireAfterTheTrailTimeAndInfinityKeepsThem) {
  auto& trail = AddTrail();
  trail.emitting = false;
  trail.AddPosition({0, 0, 0});
  // The points age separately. After 0.5 + 0.6 seconds the first is 1.1 old and gone while the
  // second is 0.6; another 0.5 takes that one past the limit of 1 as well.
  runner.StepSeconds(0.5f);
  trail.AddPosition({1, 0, 0});
  runner.StepSeconds(0.6f);
  ASSERT_EQ(trail.positionCount(), 1);
  EXPECT_FLOAT_EQ(trail.GetPosition(0).x, 1.0f);
  runner.StepSeconds(0.5f);
  EXPECT_EQ(trail.positionCount(), 0);

  trail.time = std::numeric_limits<float>::infinity();
  trail.SetPositions({{0, 0, 0}, {1, 1, 0}});
  runner.StepSeconds(30.0f);
  EXPECT_EQ(trail.positionCount(), 2);
  trail.Clear();
  EXPECT_EQ(trail.positionCount(), 0);
}

TEST_F(TrailRendererTest, FadesTowardsItsOldestPoint) {
  auto& trail = AddTrail();
  trail.emitting = false;
  trail.time = 10.0f;
  trail.startWidth = trail.endWidth = 1.0f;
  // The gradient starts at the newest point and ends at the oldest, so alpha falls from right to
  // left here.
  trail.colorGradient = engine::Gradient::Between(Color{1, 1, 1, 1}, Color{1, 1, 1, 0});
  trail.AddPositions({{-4, 0, 0}, {4, 0, 0}});  // oldest first: the tail is at the left
  const auto img = Frame();
  EXPECT_GT(At(img, 85, 50).g, At(img, 50, 50).g);
  EXPECT_GT(At(img, 50, 50).g, At(img, 15, 50).g);
}

// Points at infinity, NaN or far away must neither crash the rasteriser nor smear the frame.
TEST_F(LineRendererTest, UnreachablePointsAreLeftOutOfTheStroke) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  // With the three middle points left out, the ends at -4 and 4 join in a straight line through
  // the centre.
  auto& line = AddLine({{-4, 0, 0}, {kNaN, 0, 0}, {0, kInf, 0}, {1e12f, -1e12f, 0}, {4, 0, 0}}, 1.0f);
  auto img = Frame();
  EXPECT_EQ(At(img, 50, 50).r, 255);  // the finite ends still join
  EXPECT_EQ(At(img, 50, 20).r, 0);
  // An unusable width must not flood the picture either: row 20 is 30 pixels above the axis and
  // stays background.
  line.SetWidth(kNaN, kInf);
  img = Frame();
  EXPECT_EQ(At(img, 50, 20).r, 0);
}

}  // namespace
