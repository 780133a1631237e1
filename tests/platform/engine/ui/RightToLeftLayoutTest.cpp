/*
 * Checks where elements, fills and texts end up when the UI system's direction is switched to
 * right-to-left. The tests build elements through Build, set the direction with SetRightToLeft,
 * and read the result as screen edges through SpanOf or as mesh edges through ExtentOf. Expected
 * numbers follow from the 1080 wide canvas: a mirrored span runs from 1080 minus its old right
 * edge to 1080 minus its old left edge. Anchors, pivot and position must still read as they were
 * set, so mirroring may show in the layout but not in the stored values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "UiFixture.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIImage.h"

namespace {

using engine::RectTransform;
using engine::Vec2;

// Left and right edge of an element on the screen, in pixels (= canvas units on 1080 x 1920).
struct Span {
  float left;
  float right;
};

// Corners 0 and 2 are diagonally opposite, so their x values give both edges; min and max keep
// left below right whichever corner comes first.
Span SpanOf(const RectTransform& rt) {
  const auto c = rt.ScreenCorners();
  return {std::min(c[0].x, c[2].x), std::max(c[0].x, c[2].x)};
}

// Filled by brace lists in the order anchors, pivot, position, size. UiWorld::Element takes
// position and size first, and as the members are all Vec2, a swapped pair would still compile.
struct Place {
  Vec2 anchorMin;
  Vec2 anchorMax;
  Vec2 pivot;
  Vec2 at;
  Vec2 size;
};

// Creates the element through the fixture, then sets the pivot, which the fixture leaves alone.
// The position places the pivot relative to the anchor: a middle anchor, x 50 and a pivot at the
// left give a left edge at 540 + 50 = 590. A null parent means the canvas.
RectTransform& Build(ui_test::UiWorld& world, const char* name, const Place& p, engine::GameObject* parent) {
  RectTransform& rt = world.Element(name, p.at, p.size, p.anchorMin, p.anchorMax, parent);
  rt.SetPivot(p.pivot);
  return rt;
}

struct MirrorCase {
  const char* name;
  Place place;
  // Expected edges on the screen before and after the switch.
  Span leftToRight;
  Span rightToLeft;
  bool nested = false;  // placed in the parent below instead of the canvas
  // Switches mirroring off on the element itself; the parent of a nested case still mirrors.
  bool optsOut = false;
};

// The parent of the nested cases: 400 wide, 40 in from the canvas's top left corner; in a
// right-to-left layout 40 in from the top right corner (640 to 1040).
const Place kParent{{0, 1}, {0, 1}, {0, 1}, {40, -40}, {400, 200}};

// Worked through for the left anchor: the centre is at 108 and the width 100, so the span is 58 to
// 158, and mirrored 1080 - 158 = 922 to 1080 - 58 = 1022. Over the left half, the anchors span 540
// and the size of -40 leaves 500, from 20 to 520. The opted-out element follows its mirrored
// parent but keeps its own right anchor: 1040 - 60 = 980 in the middle, so 940 to 1020.
const MirrorCase kMirrorCases[] = {
    {"left anchor", {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {108, 0}, {100, 100}}, {58, 158}, {922, 1022}},
    {"right anchor", {{1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-200, 0}, {100, 100}}, {830, 930}, {150, 250}},
    {"pivot at the left",
     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {50, 0}, {200, 100}},
     {590, 790},
     {290, 490}},
    {"stretched over the left half",
     {{0, 0}, {0.5f, 1}, {0, 0.5f}, {20, 0}, {-40, 0}},
     {20, 520},
     {560, 1060}},
    {"centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {300, 100}}, {390, 690}, {390, 690}},
    {"right anchor in a parent at the top left",
     {{1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-60, 0}, {80, 80}},
     {340, 420},
     {660, 740},
     true},
    {"stretched over a quarter, pivot at the right, in a parent",
     {{0, 0}, {0.25f, 1}, {1, 0.5f}, {-10, 0}, {0, 0}},
     {30, 130},
     {950, 1050},
     true},
    {"opted out, in a mirrored parent: laid out as written inside it",
     {{1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-60, 0}, {80, 80}},
     {340, 420},
     {940, 1020},
     true,
     true},
};

// Takes the same element through left-to-right, right-to-left and back, with a new world for each
// case so that no direction carries over.
TEST(RightToLeftLayout, ElementsMirrorAboutTheirParentsMiddleAndComeBack) {
  for (const MirrorCase& c : kMirrorCases) {
    ui_test::UiWorld world;
    engine::GameObject* parent = c.nested ? &Build(world, "Parent", kParent, nullptr).gameObject() : nullptr;
    RectTransform& rt = Build(world, "Element", c.place, parent);
    if (c.optsOut) rt.SetMirrorsRightToLeft(false);
    world.runner.Step();
    const float bottom = rt.ScreenCorners()[0].y;
    const Span ltr = SpanOf(rt);
    EXPECT_NEAR(ltr.left, c.leftToRight.left, 1e-2f) << c.name;
    EXPECT_NEAR(ltr.right, c.leftToRight.right, 1e-2f) << c.name;

    // No Step runs between the switch and the reading, so the corners have to follow the new
    // direction at once.
    world.ui->SetRightToLeft(world.engine, true);
    const Span rtl = SpanOf(rt);
    EXPECT_NEAR(rtl.left, c.rightToLeft.left, 1e-2f) << c.name;
    EXPECT_NEAR(rtl.right, c.rightToLeft.right, 1e-2f) << c.name;
    EXPECT_NEAR(rt.ScreenCorners()[0].y, bottom, 1e-2f) << c.name << ": heights never change";
    EXPECT_EQ(rt.mirrored(), !c.optsOut) << c.name;
    // What was set reads as it was written.
    EXPECT_EQ(rt.anchoredPosition(), c.place.at) << c.name;
    EXPECT_EQ(rt.anchorMin(), c.place.anchorMin) << c.name;
    EXPECT_EQ(rt.pivot(), c.place.pivot) << c.name;

    // Switching back must give the first span again, which would fail if mirroring overwrote the
    // stored values or added up.
    world.ui->SetRightToLeft(world.engine, false);
    const Span back = SpanOf(rt);
    EXPECT_NEAR(back.left, c.leftToRight.left, 1e-2f) << c.name;
    EXPECT_NEAR(back.right, c.leftToRight.right, 1e-2f) << c.name;
  }
}

TEST(RightToLeftLayout, ElementsMadeEnabledOrMovedLaterTakeTheDirectionTheyMeet) {
  ui_test::UiWorld world;
  RectTransform& hidden =
      Build(world, "Hidden", {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {108, 0}, {100, 100}}, nullptr);
  // Inactive while the direction changes, so it has to pick the direction up when it is shown.
  hidden.gameObject().SetActive(false);
  RectTransform& plain = Build(world, "Plain", kParent, nullptr);
  // Opted out, so it stays at 40 to 440 on the left after the switch; the edge expected for Made
  // inside it relies on that.
  plain.SetMirrorsRightToLeft(false);
  world.runner.Step();
  world.ui->SetRightToLeft(world.engine, true);

  // Made after the switch.
  RectTransform& made =
      Build(world, "Made", {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {108, 0}, {100, 100}}, nullptr);
  world.runner.Step();
  EXPECT_NEAR(SpanOf(made).left, 922.0f, 1e-2f);
  // Inactive at the switch, shown afterwards.
  hidden.gameObject().SetActive(true);
  world.runner.Step();
  EXPECT_NEAR(SpanOf(hidden).left, 922.0f, 1e-2f);
  // Moved into an element that opted out: it no longer mirrors, and mirrors again when
  // moved back out.
  made.transform().SetParent(&plain.transform(), false);
  // Set again after the move, so the expected edge counts from a known offset whatever the change
  // of parent did to it.
  made.SetAnchoredPosition({108, 0});
  world.runner.Step();
  // Made never opted out itself: the opt-out of its parent reaches it.
  EXPECT_FALSE(made.mirrored());
  EXPECT_NEAR(SpanOf(made).left, 40.0f + 58.0f, 1e-2f);
  made.transform().SetParent(&world.canvas->transform(), false);
  made.SetAnchoredPosition({108, 0});
  world.runner.Step();
  EXPECT_TRUE(made.mirrored());
  EXPECT_NEAR(SpanOf(made).left, 922.0f, 1e-2f);
}

TEST(RightToLeftLayout, AnchoredMovesRunFromTheOtherEdgeAndPlacedPositionsStayPut) {
  ui_test::UiWorld world;
  world.ui->SetRightToLeft(world.engine, true);
  // Left-to-right this would span -200 to -100, just off the left edge; mirrored it is 1180 to
  // 1280.
  RectTransform& button =
      Build(world, "Button", {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {-150, 0}, {100, 100}}, nullptr);
  world.runner.Step();
  EXPECT_NEAR(SpanOf(button).left, 1080.0f + 100.0f, 1e-2f);  // waiting off the right edge
  button.SetAnchoredPosition({108, 0});                       // slid in, as the title does
  EXPECT_NEAR(SpanOf(button).left, 922.0f, 1e-2f);

  // A position put on the transform itself (from the world) is where it shows, and the
  // anchored position reads it back from the mirrored anchor.
  RectTransform& tip =
      Build(world, "Tip", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100}}, nullptr);
  world.runner.Step();
  // The centre goes to 540 + 400 = 940, so the left edge is at 890. Mirrored anchored positions
  // count leftwards, so the same place reads back as -400.
  tip.transform().SetLocalPosition({400, 0, 0});
  world.runner.Step();
  EXPECT_NEAR(SpanOf(tip).left, 540.0f + 350.0f, 1e-2f);
  EXPECT_NEAR(tip.anchoredPosition().x, -400.0f, 1e-3f);
}

// A row of three slots placed left to right from the middle, the way a panel's rows are.
TEST(RightToLeftLayout, ARowReadsFromTheRightWithItsFirstSlotRightmost) {
  ui_test::UiWorld world;
  RectTransform& row =
      Build(world, "Row", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {600, 200}}, nullptr);
  RectTransform* slots[3];
  for (int i = 0; i < 3; ++i) {
    // Centres at -200, 0 and 200 from the row's middle, which is at 540. Mirrored, slot 1 has its
    // centre at 740 and its left edge at 740 - 90 = 650.
    slots[i] = &Build(
        world, ("Slot" + std::to_string(i + 1)).c_str(),
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-200.0f + 200.0f * static_cast<float>(i), 0}, {180, 180}},
        &row.gameObject());
  }
  world.ui->SetRightToLeft(world.engine, true);
  world.runner.Step();
  EXPECT_NEAR(SpanOf(*slots[0]).left, 650.0f, 1e-2f);
  EXPECT_NEAR(SpanOf(*slots[1]).left, 450.0f, 1e-2f);
  EXPECT_NEAR(SpanOf(*slots[2]).left, 250.0f, 1e-2f);
}

struct Extent {
  float left = 1e9f;
  float right = -1e9f;
};

// Horizontal reach of the drawn vertices, in the mesh's own coordinates and not in screen pixels.
// An empty mesh returns the start values, with left greater than right.
Extent ExtentOf(const engine::UiMesh& mesh) {
  Extent e;
  for (const auto& v : mesh.vertices) {
    e.left = std::min(e.left, v.position.x);
    e.right = std::max(e.right, v.position.x);
  }
  return e;
}

// Covers two separate ways to fill: the slider resizes a child element, checked on the screen,
// while the filled image cuts its own mesh, checked around its middle. A quarter of the 600 wide
// bar (240 to 840) is 150, so 240 to 390, or 690 to 840 mirrored. A quarter of the 400 wide image
// is 100, at one end of -200 to 200.
TEST(RightToLeftLayout, BarsFillFromTheRight) {
  for (const bool rightToLeft : {false, true}) {
    ui_test::UiWorld world;
    world.ui->SetRightToLeft(world.engine, rightToLeft);
    // A slider moving its fill's anchors (the HUD's progress bar) ...
    RectTransform& bar =
        Build(world, "Bar", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {600, 40}}, nullptr);
    // Anchors over the whole bar with no extra size, so the fill's width comes from the anchors
    // the slider moves.
    RectTransform& fill = Build(world, "Fill", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}}, &bar.gameObject());
    auto& slider = bar.gameObject().AddComponent<engine::Slider>();
    slider.fillRect = &fill;
    slider.SetValue(0.25f);
    // ... and a filled image (the gift bar).
    auto& image = Build(world, "Gift", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 100}}, nullptr)
                      .gameObject()
                      .AddComponent<engine::UIImage>();
    image.type = engine::ImageType::Filled;
    image.fillMethod = engine::FillMethod::Horizontal;
    image.fillAmount = 0.25f;
    world.runner.Step();

    const Span filled = SpanOf(fill);
    engine::UiMesh mesh;
    image.Populate(mesh, *world.ui, 1.0f);
    const Extent drawn = ExtentOf(mesh);
    if (rightToLeft) {
      EXPECT_NEAR(filled.left, 690.0f, 1e-2f);
      EXPECT_NEAR(filled.right, 840.0f, 1e-2f);
      EXPECT_NEAR(drawn.left, 100.0f, 1e-3f);
      EXPECT_NEAR(drawn.right, 200.0f, 1e-3f);
    } else {
      EXPECT_NEAR(filled.left, 240.0f, 1e-2f);
      EXPECT_NEAR(filled.right, 390.0f, 1e-2f);
      EXPECT_NEAR(drawn.left, -200.0f, 1e-3f);
      EXPECT_NEAR(drawn.right, -100.0f, 1e-3f);
    }
    EXPECT_EQ(fill.anchorMax(), (Vec2{0.25f, 1})) << "the value set reads as set";
  }
}

TEST(RightToLeftLayout, TextsKeepToTheStartOfTheLine) {
  struct Case {
    engine::TextAlignment alignment;
    bool rightToLeft;
    engine::TextAlignment laid;
  };
  // Left and Right act as start and end of the line, so both swap in right-to-left; Center stays.
  const Case cases[] = {
      {engine::TextAlignment::Left, false, engine::TextAlignment::Left},
      {engine::TextAlignment::Left, true, engine::TextAlignment::Right},
      {engine::TextAlignment::Right, true, engine::TextAlignment::Left},
      {engine::TextAlignment::Center, true, engine::TextAlignment::Center},
  };
  for (const Case& c : cases) {
    ui_test::UiWorld world;
    world.ui->SetRightToLeft(world.engine, c.rightToLeft);
    auto& text = Build(world, "Label", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {600, 100}}, nullptr)
                     .gameObject()
                     .AddComponent<engine::Text>();
    text.alignment = c.alignment;
    text.SetText("100");
    world.runner.Step();
    EXPECT_EQ(text.laidAlignment(), c.laid);
    engine::UiMesh mesh;
    text.Populate(mesh, *world.ui, 1.0f);
    const Extent drawn = ExtentOf(mesh);
    ASSERT_FALSE(mesh.vertices.empty());
    // The picture's padding (outline room) is a few pixels at most.
    if (c.laid == engine::TextAlignment::Right) {
      // The element is 600 wide around its middle, so its edge is at 300; 10 units are left as
      // slack.
      EXPECT_GT(drawn.right, 290.0f);
    } else if (c.laid == engine::TextAlignment::Left) {
      EXPECT_LT(drawn.left, -290.0f);
    }
  }
}

}  // namespace
