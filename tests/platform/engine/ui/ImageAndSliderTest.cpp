/*
 * Checks the geometry that images and sliders produce, without drawing a frame. Image tests call
 * Populate directly and measure the vertices in units around the rectangle's centre, so a 400 x
 * 100 bar runs from (-200, -50) to (200, 50). Slider tests make no mesh: they read back the
 * anchors that SetValue gives the fill rectangle.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/UIImage.h"

namespace {

using engine::Vec2;

struct Extent {
  // Starts inside out, so the first vertex replaces both ends. An empty mesh leaves min greater
  // than max.
  Vec2 min{1e9f, 1e9f};
  Vec2 max{-1e9f, -1e9f};
};

Extent ExtentOf(const engine::UiMesh& mesh) {
  Extent e;
  for (const auto& v : mesh.vertices) {
    e.min = {std::min(e.min.x, v.position.x), std::min(e.min.y, v.position.y)};
    e.max = {std::max(e.max.x, v.position.x), std::max(e.max.y, v.position.y)};
  }
  return e;
}

struct ImageWorld : ui_test::UiWorld {
  engine::UIImage* image = nullptr;
  engine::UiMesh mesh;
  // The base UiWorld is already built here, so Element can be used at once.
  ImageWorld() { image = &Element("Bar", {0, 0}, {400, 100}).gameObject().AddComponent<engine::UIImage>(); }
  // Returns the member mesh by reference: a later Draw changes what an earlier result refers to.
  const engine::UiMesh& Draw() {
    mesh.Clear();
    image->Populate(mesh, *ui, 1.0f);
    return mesh;
  }
};

TEST(UIImage, FilledImagesCoverTheirShareFromTheFillOrigin) {
  struct Case {
    engine::FillMethod method;
    float amount;
    // A quarter of 400 is 100, so a horizontal fill of 0.25 ends at -200 + 100 = -100. Half the
    // height of 100 ends at -50 + 50 = 0.
    Vec2 expectedMax;  // min stays at (-200, -50)
  };
  const Case cases[] = {
      {engine::FillMethod::Horizontal, 0.25f, {-100, 50}},
      {engine::FillMethod::Horizontal, 1.5f, {200, 50}},  // clamped
      {engine::FillMethod::Vertical, 0.5f, {200, 0}},
  };
  for (const Case& c : cases) {
    ImageWorld w;
    w.image->type = engine::ImageType::Filled;
    w.image->fillMethod = c.method;
    w.image->fillAmount = c.amount;
    const Extent e = ExtentOf(w.Draw());
    EXPECT_NEAR(e.min.x, -200.0f, 1e-3f);
    EXPECT_NEAR(e.min.y, -50.0f, 1e-3f);
    EXPECT_NEAR(e.max.x, c.expectedMax.x, 1e-3f) << c.amount;
    EXPECT_NEAR(e.max.y, c.expectedMax.y, 1e-3f) << c.amount;
  }
  // A fill of nothing gives no vertices at all, rather than quads of zero width.
  ImageWorld empty;
  empty.image->type = engine::ImageType::Filled;
  empty.image->fillAmount = 0;
  EXPECT_TRUE(empty.Draw().empty());
}

TEST(UIImage, WithoutASpriteItIsARoundedShapeThatNeverOverlapsItsCorners) {
  ImageWorld w;
  w.image->cornerRadius = 80;  // more than half the 100-unit height
  const auto& mesh = w.Draw();
  ASSERT_TRUE(mesh.texture);
  // The slices tile the rectangle exactly: corners shrink to half the height, no overlap.
  float area = 0;
  // Vertices come in fours, one quad each, with q and q + 2 at opposite corners. Overlapping
  // slices would push the summed area above 40000, and gaps would leave it below.
  for (std::size_t q = 0; q + 3 < mesh.vertices.size(); q += 4) {
    const Vec2 size = mesh.vertices[q + 2].position - mesh.vertices[q].position;
    EXPECT_GT(size.x, 0.0f);
    EXPECT_GT(size.y, 0.0f);
    area += size.x * size.y;
  }
  EXPECT_NEAR(area, 400.0f * 100.0f, 1e-2f);
  // Taken before the next Draw, which refills the mesh that `mesh` refers to.
  const Extent e = ExtentOf(mesh);
  EXPECT_NEAR(e.max.x - e.min.x, 400.0f, 1e-3f);
  w.image->cornerRadius = 0;
  EXPECT_FALSE(w.Draw().texture);  // a plain square
}

TEST(UIImage, PreserveAspectFitsTheSpriteInsideTheRectangle) {
  ImageWorld w;
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->image = std::make_shared<engine::Image>(50, 50);
  w.image->sprite = sprite;
  w.image->preserveAspect = true;
  const Extent e = ExtentOf(w.Draw());
  // The height is the tighter limit: 100 / 50 doubles the square sprite to 100 x 100, centred in
  // the bar from -50 to 50.
  EXPECT_NEAR(e.max.x - e.min.x, 100.0f, 1e-3f);
  EXPECT_NEAR(e.max.y - e.min.y, 100.0f, 1e-3f);
  EXPECT_NEAR(e.min.x, -50.0f, 1e-3f);
}

TEST(Slider, TheValueIsClampedAndMovesTheFillAlongItsDirection) {
  struct Case {
    engine::SliderDirection direction;
    float value;
    Vec2 anchorMin;
    Vec2 anchorMax;
  };
  const Case cases[] = {
      {engine::SliderDirection::LeftToRight, 0.5f, {0, 0}, {0.5f, 1}},
      {engine::SliderDirection::LeftToRight, 2.0f, {0, 0}, {1, 1}},
      {engine::SliderDirection::LeftToRight, std::nanf(""), {0, 0}, {0, 1}},
      {engine::SliderDirection::RightToLeft, 0.25f, {0.75f, 0}, {1, 1}},
      {engine::SliderDirection::BottomToTop, 0.75f, {0, 0}, {1, 0.75f}},
  };
  for (const Case& c : cases) {
    ui_test::UiWorld w;
    auto& bar = w.Element("Bar", {0, 0}, {600, 40});
    // With no size of its own, the fill covers just the span between its anchors, so moving them
    // is what resizes it.
    auto& fill = w.Element("Fill", {0, 0}, {0, 0}, {0, 0}, {1, 1}, &bar.gameObject());
    auto& slider = bar.gameObject().AddComponent<engine::Slider>();
    slider.fillRect = &fill;
    slider.direction = c.direction;
    // Comes after fillRect and direction are set, and no frame is stepped before the anchors are
    // read.
    slider.SetValue(c.value);
    // RightToLeft keeps the right end fixed and moves the left one: 0.25 gives 1 - 0.25 = 0.75.
    // Exact comparison works because these fractions have exact float values.
    EXPECT_EQ(fill.anchorMin(), c.anchorMin) << c.value;
    EXPECT_EQ(fill.anchorMax(), c.anchorMax) << c.value;
    // A NaN fails both comparisons, so these also prove that the NaN case was turned into a real
    // number.
    EXPECT_GE(slider.value(), 0.0f);
    EXPECT_LE(slider.value(), 1.0f);
  }
}

}  // namespace
