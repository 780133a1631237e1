#include "platform/engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"

namespace {

using engine::Vec2;

struct HitCase {
  const char* name;
  Vec2 canvasPoint;  // in canvas units from the canvas's bottom-left corner
  bool inside;
};

// A 300 x 150 panel with its bottom-left corner 100 units right of the canvas's left edge
// and 200 units above its bottom.
const HitCase kHits[] = {
    {"centre", {250, 275}, true},           {"bottom left corner", {100, 200}, true},
    {"top right corner", {400, 350}, true}, {"just left", {98, 275}, false},
    {"just right", {402, 275}, false},      {"just above", {250, 352}, false},
    {"just below", {250, 198}, false},      {"far away", {900, 1800}, false},
};

class RectHitTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(RectHitTest, PointsInsideAndOutsideOnScreensOfSeveralShapes) {
  const auto [w, h] = GetParam();
  ui_test::UiWorld world(w, h);
  auto& panel = world.Element("Panel", {100, 200}, {300, 150}, {0, 0}, {0, 0});
  panel.SetPivot({0, 0});
  world.runner.Step();
  const float k = static_cast<float>(h) / 1920.0f;
  for (const HitCase& c : kHits) {
    EXPECT_EQ(panel.ContainsScreenPoint(c.canvasPoint * k), c.inside) << c.name << " on " << w << "x" << h;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, RectHitTest,
                         ::testing::Values(std::pair{1080, 1920}, std::pair{1080, 2340}, std::pair{720, 1280},
                                           std::pair{1536, 2048}, std::pair{1920, 1080}));

TEST(RectTransform, StretchedAnchorsFollowTheParentsSize) {
  ui_test::UiWorld world(1080, 1920);
  auto& bar = world.Element("Bar", {0, 0}, {-40, 100}, {0, 1}, {1, 1});  // 20 in from each side, at the top
  bar.SetPivot({0.5f, 1});
  world.runner.Step();
  EXPECT_NEAR(bar.size().x, 1040.0f, 1e-3f);
  world.SetScreen(1080, 2340);
  EXPECT_NEAR(bar.size().x, 1920.0f * 1080.0f / 2340.0f - 40.0f, 1e-2f);
  const auto corners = bar.ScreenCorners();
  EXPECT_NEAR(corners[1].y, 2340.0f, 1e-2f);  // still at the top of the screen
}

TEST(RectTransform, RotatedAndScaledParentsAreHitTestedWhereTheyAreDrawn) {
  ui_test::UiWorld world(1080, 1920);
  auto& window = world.Element("Window", {0, 0}, {400, 100});
  window.transform().SetLocalRotation(90);
  window.transform().SetLocalScale({0.5f, 0.5f, 1});
  auto& child = world.Element("Button", {100, 0}, {50, 50}, {0.5f, 0.5f}, {0.5f, 0.5f}, &window.gameObject());
  world.runner.Step();
  // Upright and halved, the 400 x 100 window is 50 wide and 200 high about the centre.
  EXPECT_TRUE(window.ContainsScreenPoint({540 + 20, 960 + 95}));
  EXPECT_FALSE(window.ContainsScreenPoint({540 + 30, 960}));
  EXPECT_FALSE(window.ContainsScreenPoint({540, 960 + 105}));
  // The child 100 units along the window's x axis ends up 50 pixels above the centre.
  EXPECT_TRUE(child.ContainsScreenPoint({540, 960 + 50}));
  EXPECT_FALSE(child.ContainsScreenPoint({540 + 50, 960}));
}

TEST(RectTransform, ARectangleScaledToNothingContainsNoPoint) {
  ui_test::UiWorld world;
  auto& window = world.Element("Window", {0, 0}, {400, 400});
  window.transform().SetLocalScale({0, 0, 1});
  world.runner.Step();
  EXPECT_FALSE(window.ContainsScreenPoint({540, 960}));
}

TEST(RectTransform, LocalPositionAndAnchoredPositionStayInStep) {
  ui_test::UiWorld world(1080, 1920);
  auto& button = world.Element("Store", {-200, 300}, {160, 160}, {0, 0.5f}, {0, 0.5f});
  // Anchored at the left edge: the local position is measured from the canvas centre.
  EXPECT_NEAR(button.transform().localPosition().x, -540.0f - 200.0f, 1e-3f);
  // A tween that moves the transform moves the anchored position with it ...
  button.transform().SetLocalPosition({-540.0f + 108.0f, 300, 0});
  EXPECT_NEAR(button.anchoredPosition().x, 108.0f, 1e-3f);
  // ... and a screen of another shape keeps it 108 units from the left edge.
  world.SetScreen(1080, 2340);
  EXPECT_NEAR(button.anchoredPosition().x, 108.0f, 1e-3f);
  EXPECT_NEAR(button.transform().localPosition().x, -1920.0f * 1080.0f / 2340.0f / 2 + 108.0f, 1e-2f);
}

TEST(RectTransform, SetSizeKeepsTheAnchorsAndChangesOnlyTheSize) {
  ui_test::UiWorld world;
  auto& label = world.Element("Label", {0, 0}, {100, 80});
  label.SetSize({240, 80});
  EXPECT_EQ(label.size(), (Vec2{240, 80}));
  auto& stretched = world.Element("Row", {0, 0}, {0, 80}, {0, 0}, {1, 0});
  stretched.SetSize({500, 80});
  EXPECT_EQ(stretched.sizeDelta(), (Vec2{500 - 1080, 80}));
  EXPECT_EQ(stretched.size(), (Vec2{500, 80}));
}

// A frame lays out only the elements that changed; these are the changes after which an
// element that was not touched itself must still be placed anew. Its transform is read
// directly, which (unlike the rectangle's own reads) does not refresh it.
struct Nest {
  ui_test::UiWorld world;
  engine::RectTransform& panel = world.Element("Panel", {0, 0}, {400, 200});
  engine::RectTransform& other = world.Element("Other", {0, 0}, {100, 50});
  // Centred on the panel's top right corner: 200, 100 from the panel's centre.
  engine::RectTransform& corner =
      world.Element("Corner", {0, 0}, {20, 20}, {1, 1}, {1, 1}, &panel.gameObject());
  Nest() { world.runner.Step(); }
};

struct LayoutCase {
  const char* name;
  std::function<void(Nest&)> change;
  Vec2 cornerAt;  // the corner's local position after the next frame
};

const LayoutCase kLayoutCases[] = {
    {"parent resized",
     [](Nest& n) {
       n.panel.SetSizeDelta({600, 300});
     },
     {300, 150}},
    {"parent's pivot moved",
     [](Nest& n) {
       n.panel.SetPivot({0, 0});
     },
     {400, 200}},
    {"moved under another parent",
     [](Nest& n) { n.corner.transform().SetParent(&n.other.transform(), false); },
     {50, 25}},
    {"parent resized while the element was hidden",
     [](Nest& n) {
       n.corner.gameObject().SetActive(false);
       n.panel.SetSizeDelta({600, 300});
       n.world.runner.Step();
       n.corner.gameObject().SetActive(true);
     },
     {300, 150}},
    {"parent stretched over a screen of another shape",
     [](Nest& n) {
       n.panel.Fill();
       n.world.runner.Step();
       n.world.SetScreen(1080, 2340);
     },
     {1920.0f * 1080.0f / 2340.0f / 2, 960}},
};

TEST(RectTransform, ElementsFollowEveryChangeOfTheRectanglesTheyArePlacedIn) {
  for (const LayoutCase& c : kLayoutCases) {
    Nest n;
    ASSERT_NEAR(n.corner.transform().localPosition().x, 200.0f, 1e-3f);
    c.change(n);
    n.world.runner.Step();
    const engine::Vec3 at = n.corner.transform().localPosition();
    EXPECT_NEAR(at.x, c.cornerAt.x, 1e-2f) << c.name;
    EXPECT_NEAR(at.y, c.cornerAt.y, 1e-2f) << c.name;
  }
}

TEST(RectTransform, ElementsArePlacedInARectangleAddedToTheirParentLater) {
  ui_test::UiWorld world;
  auto& holder = world.engine.CreateObject("Holder", &world.canvas->transform());
  auto& corner = world.Element("Corner", {0, 0}, {20, 20}, {1, 1}, {1, 1}, &holder);
  world.runner.Step();
  EXPECT_EQ(corner.transform().localPosition().xy(), (Vec2{0, 0}));  // no rectangle to place it in
  engine::RectTransform::Of(holder).SetSizeDelta({400, 200});
  world.runner.Step();
  EXPECT_EQ(corner.transform().localPosition().xy(), (Vec2{200, 100}));
}

}  // namespace
