/*
 * Checks the drawing tools beneath the pictures with values that can be worked out by hand. Shapes
 * are functions from a point to a signed distance, negative inside; the canvas turns such
 * distances into pixel coverage and blends colours by it, within a clip if one is set. The noise
 * is tested apart, for its period and its range.
 */
#include "scenes/art/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "scenes/art/Noise.h"

namespace inkroll::art {
namespace {

struct DistanceCase {
  const char* what;
  Shape shape;
  Vec2 at;
  float expected;
};

TEST(Shape, DistancesAreSignedPixels) {
  // The same square in both drawing directions: the sign must not depend on the order of the
  // corners.
  const std::vector<Vec2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const std::vector<Vec2> squareReversed{{0, 0}, {0, 10}, {10, 10}, {10, 0}};
  // Sizes differ by shape. A box takes half extents, so (0, 7) is 7 - 5 = 2 away. A capsule takes
  // a radius, 5 - 2 = 3, but a stroke and a ring take the full width: 2 - 1 = 1 and 10 - 1 = 9.
  // The box's corner is measured from the centre of its rounding at (8, 3).
  const DistanceCase cases[] = {
      {"circle inside", Shape::Circle({0, 0}, 5), {1, 0}, -4},
      {"circle outside", Shape::Circle({0, 0}, 5), {0, 8}, 3},
      {"rounded box side", Shape::RoundRect({0, 0}, {10, 5}, 2), {0, 7}, 2},
      {"rounded box corner", Shape::RoundRect({0, 0}, {10, 5}, 2), {11, 6}, std::sqrt(2.0f) * 3 - 2},
      {"polygon inside", Shape::Polygon(square), {5, 3}, -3},
      {"polygon drawn the other way", Shape::Polygon(squareReversed), {5, 3}, -3},
      {"polygon outside", Shape::Polygon(square), {13, 5}, 3},
      {"capsule", Shape::Capsule({0, 0}, {10, 0}, 2), {5, 5}, 3},
      {"stroke through points", Shape::Polyline({{0, 0}, {10, 0}, {10, 10}}, 2), {12, 5}, 1},
      {"ring", Shape::Ring({0, 0}, 10, 2), {0, 0}, 9},
      {"minus", Shape::Circle({0, 0}, 10).Minus(Shape::Circle({0, 0}, 4)), {0, 0}, 4},
      {"moved", Shape::Circle({0, 0}, 1).Moved({5, 0}), {5, 0}, -1},
      {"rotated", Shape::Capsule({0, 0}, {10, 0}, 1).Rotated({0, 0}, 1.5707963f), {0, 10}, -1},
      {"union", Shape::Union(Shape::Circle({0, 0}, 1), Shape::Circle({10, 0}, 1)), {8, 0}, 1},
  };
  for (const DistanceCase& c : cases) EXPECT_NEAR(c.shape(c.at), c.expected, 1e-3f) << c.what;
}

TEST(Canvas, FillsWithAnAntiAliasedEdgeAndStraightAlpha) {
  Canvas canvas(20, 20);
  canvas.Fill(Shape::RoundRect({10, 10}, {5, 5}, 0), Color{1, 0, 0, 0.5f});
  const Color inside = canvas.At(10, 10);
  EXPECT_NEAR(inside.r, 1.0f, 1e-5f) << "half-transparent red must stay red, not darken";
  EXPECT_NEAR(inside.a, 0.5f, 1e-5f);
  EXPECT_EQ(canvas.At(1, 1).a, 0.0f);

  Canvas edge(20, 20);
  edge.Fill(Shape::Circle({10, 10}, 5.2f), Color::White());
  // The rim crosses this pixel's middle row at about x = 15.18, so the pixel is partly covered.
  const float a = edge.At(15, 10).a;  // pixel centre 15.5, 0.3 inside the rim
  EXPECT_GT(a, 0.0f);
  EXPECT_LT(a, 1.0f);
  EXPECT_EQ(edge.At(10, 10).a, 1.0f);
}

TEST(Canvas, LargeShapesFillEveryPixelInside) {
  // Blocks far inside a shape are filled without evaluating each pixel; none may be missed.
  Canvas canvas(200, 200);
  canvas.Fill(Shape::Circle({100, 100}, 90), Color::White());
  for (int y = 20; y < 180; y += 3) {
    for (int x = 20; x < 180; x += 3) {
      const float d = std::hypot(x + 0.5f - 100, y + 0.5f - 100);
      // The band from 89 to 91 is left out, since pixels on the rim may be partly covered.
      if (d < 89) {
        EXPECT_EQ(canvas.At(x, y).a, 1.0f) << x << "," << y;
      } else if (d > 91) {
        EXPECT_EQ(canvas.At(x, y).a, 0.0f) << x << "," << y;
      }
    }
  }
}

TEST(Canvas, OverCompositingAndClipping) {
  Canvas canvas(10, 10);
  canvas.Fill(Shape::RoundRect({5, 5}, {10, 10}, 0), Color{0, 0, 1, 1});
  canvas.SetClip(Shape::RoundRect({2.5f, 5}, {2.5f, 10}, 0));  // left half only
  canvas.Fill(Shape::RoundRect({5, 5}, {10, 10}, 0), Color{1, 0, 0, 0.5f});
  canvas.ClearClip();
  const Color left = canvas.At(1, 5), right = canvas.At(8, 5);
  // Half red over opaque blue gives 0.5 * 1 + 0.5 * 0 = 0.5 red, 0.5 blue and full alpha.
  EXPECT_NEAR(left.r, 0.5f, 1e-5f);
  EXPECT_NEAR(left.b, 0.5f, 1e-5f);
  EXPECT_NEAR(left.a, 1.0f, 1e-5f);
  EXPECT_EQ(right.r, 0.0f);
  EXPECT_EQ(right.b, 1.0f);

  const engine::Image image = canvas.ToImage();
  // 0.5 * 255 = 127.5 must round up; cutting it off would give 127.
  EXPECT_EQ(image.rgba[(5 * 10 + 1) * 4 + 0], 128);
  EXPECT_EQ(image.rgba[(5 * 10 + 8) * 4 + 2], 255);
}

TEST(Canvas, WrappedFillsContinueOverTheOtherEdge) {
  Canvas canvas(40, 10);
  // The circle reaches x = 42 on a canvas 40 wide, so its last two columns belong at 0 and 1.
  canvas.FillWrappedX(Shape::Circle({38, 5}, 4), Color::White());
  EXPECT_EQ(canvas.At(0, 5).a, 1.0f) << "the part past the right edge shows at the left";
  EXPECT_EQ(canvas.At(20, 5).a, 0.0f);
}

TEST(Noise, RepeatsOverItsPeriodAndStaysInRange) {
  const Noise noise(3, 10.0f, 100.0f);
  for (float y : {0.5f, 13.0f, 47.25f}) {
    for (float x : {0.0f, 3.5f, 61.0f}) {
      // Shifting x by the period of 100 must give the same value; y is not shifted.
      EXPECT_NEAR(noise.Fractal({x, y}), noise.Fractal({x + 100, y}), 1e-5f);
      EXPECT_LE(std::abs(noise.Fractal({x, y})), 1.0f);
    }
  }
}

}  // namespace
}  // namespace inkroll::art
