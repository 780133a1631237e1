/*
 * Simulated presses, moves and releases are fed to the drawer, and the line it builds is checked
 * for points, layer and lifetime. A press inside the drawing area of a started run begins a stroke
 * and removes the previous line, moves add points, and a release or leaving the area ends the
 * stroke. Tests therefore go through Load and StartRun before they draw. The pointer is given in
 * screen pixels, so Pixel converts from world units, and each pointer change needs a step before
 * the drawer reacts to it.
 */
#include "run/LineDrawer.h"

#include <gtest/gtest.h>

#include "run/LineTemplate.h"
#include "run/RunScene.h"
#include "support/LogCapture.h"

namespace inkroll {
namespace {

class LineDrawing : public run_test::RunScene {
 protected:
  // The live lines under the drawer (kept or being drawn), not the removed ones.
  int ActiveLines() const {
    int n = 0;
    for (engine::Transform* child : drawer->transform().children()) {
      // A removed line can still be listed as a child until the engine has destroyed it, so both
      // flags are checked.
      if (child->gameObject().activeSelf() && !child->gameObject().isDestroying()) ++n;
    }
    return n;
  }
  // A stroke through the world points, one frame each, then the release.
  void Stroke(std::initializer_list<engine::Vec2> world) {
    // The first point is the press and the later ones are moves. The list must not be empty,
    // because the release reads its last element.
    bool first = true;
    for (engine::Vec2 p : world) {
      if (first) {
        runner.PointerDown(Pixel(p));
        first = false;
      } else {
        runner.PointerMove(Pixel(p));
      }
      runner.Step();
    }
    // Releasing on the last point moves the finger nowhere, so a stroke of three points keeps
    // exactly three.
    runner.PointerUp(Pixel(*(world.end() - 1)));
    runner.Step();
  }
};

// The height is stretched by 2.3 and raised by the camera size: 1 gives 2.3 + 5 = 7.3, and -2
// gives -4.6 + 5 = 0.4. The x value passes through unchanged.
TEST_F(LineDrawing, LinePointsStretchTheFingerHeightAndRaiseItByTheCameraSize) {
  EXPECT_FLOAT_EQ(LineDrawer::LineY(1.0f, 5.0f), 7.3f);
  EXPECT_FLOAT_EQ(LineDrawer::LineY(-2.0f, 5.0f), 0.4f);
  Load();
  StartRun();
  runner.PointerDown(Pixel({-1.0f, 1.0f}));
  runner.Step();
  runner.PointerMove(Pixel({0.5f, -2.0f}));
  runner.Step();
  TrailLine* line = drawer->currentLine.Get();
  ASSERT_NE(line, nullptr);
  ASSERT_EQ(line->pointsCount, 2);
  EXPECT_NEAR(line->points[0].x, -1.0f, 1e-4f);
  EXPECT_NEAR(line->points[0].y, 7.3f, 1e-4f);
  EXPECT_NEAR(line->points[1].y, 0.4f, 1e-4f);
  // The collider's points are world points; the marker sits under the finger.
  const engine::Vec2 edgeOrigin = line->edgeCollider->transform().TransformPoint({0.0f, 0.0f});
  EXPECT_NEAR(edgeOrigin.x, 0.0f, 1e-4f);
  EXPECT_NEAR(edgeOrigin.y, 0.0f, 1e-4f);
  EXPECT_TRUE(marker->activeSelf());
  EXPECT_NEAR(marker->transform().position().y, -2.0f, 1e-4f);
}

TEST_F(LineDrawing, NoRoadPointFormsUnderTheLowestRoad) {
  Load();
  StartRun();
  // Load makes a new drawer, so the floor has to be set after it.
  drawer->lowestRoadY = -1.4f;
  // Finger heights of -4 and -3 map to -4.2 and -1.9 (under the floor), -2 to 0.4 (over it).
  runner.PointerDown(Pixel({-1.0f, -4.0f}));
  runner.Step();
  runner.PointerMove(Pixel({-0.5f, -3.0f}));
  runner.Step();
  runner.PointerMove(Pixel({0.0f, -2.0f}));
  runner.Step();
  TrailLine* line = drawer->currentLine.Get();
  ASSERT_NE(line, nullptr);
  // Points under the floor are lifted to it, not dropped: all three remain, and the first two
  // differ only in x.
  ASSERT_EQ(line->pointsCount, 3);
  EXPECT_NEAR(line->points[0].y, -1.4f, 1e-4f);
  EXPECT_NEAR(line->points[1].y, -1.4f, 1e-4f);
  EXPECT_NEAR(line->points[2].y, 0.4f, 1e-4f);
  EXPECT_NEAR(line->points[1].x, -0.5f, 1e-4f);
}

TEST_F(LineDrawing, StrokesInProgressAreOnTheLineLayerTaggedForTheBall) {
  Load();
  StartRun();
  runner.PointerDown(Pixel({0.0f, 0.0f}));
  runner.Step();
  TrailLine* line = drawer->currentLine.Get();
  ASSERT_NE(line, nullptr);
  // The stroke is still held here. Its release would move the line from this layer to
  // CantDrawOver, so the check has to come before it.
  for (const engine::GameObject* part : {&line->gameObject(), &line->edgeCollider->gameObject()}) {
    EXPECT_EQ(part->layer(), lineLayer);
    EXPECT_EQ(part->tag(), "Line");
  }
  EXPECT_FLOAT_EQ(line->edgeCollider->edgeRadius(), 0.15f);  // half the drawer's width
}

TEST_F(LineDrawing, FinishedStrokeStaysOnTheCantDrawOverLayer) {
  Load();
  StartRun();
  // The points lie one unit apart, well over the drawer's minimum distance of 0.1, so none is
  // skipped.
  Stroke({{-1.0f, 0.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}});
  TrailLine* line = drawer->currentLine.Get();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->pointsCount, 3);
  EXPECT_EQ(line->gameObject().layer(), e.layers().NameToLayer("CantDrawOver"));
  EXPECT_FALSE(drawer->isDraw);
  EXPECT_FALSE(marker->activeSelf());
}

TEST_F(LineDrawing, QuickTapRemovesThePreviousLineAndLeavesNone) {
  Load();
  StartRun();
  Stroke({{-1.0f, 0.0f}, {1.0f, 0.0f}});
  ASSERT_EQ(ActiveLines(), 1);
  // A tap gives a stroke of a single point, which is not enough for a line. The press has already
  // removed the old one, so nothing is left.
  runner.Tap(Pixel({0.0f, -1.0f}));
  EXPECT_EQ(ActiveLines(), 0);
  EXPECT_EQ(drawer->currentLine.Get(), nullptr);
}

TEST_F(LineDrawing, StrokeLeavingTheAreaEndsThereAndKeepsWhatWasDrawn) {
  Load();
  StartRun();
  runner.PointerDown(Pixel({-1.0f, 0.0f}));
  runner.Step();
  runner.PointerMove(Pixel({0.0f, 0.0f}));
  runner.Step();
  // The area covers the lower three quarters of 1920 pixels and ends at 1440, so 1490 is outside.
  // Leaving finishes the stroke as a release would, including the change of layer; a resumed
  // stroke would show a third point below.
  runner.PointerMove({540.0f, kCellTop + 50.0f});  // above the drawing area
  runner.Step();
  EXPECT_FALSE(drawer->isDraw);
  runner.PointerMove(Pixel({1.0f, 0.0f}));  // back inside, still held: not resumed
  runner.Step();
  TrailLine* line = drawer->currentLine.Get();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->pointsCount, 2);
  EXPECT_EQ(line->gameObject().layer(), e.layers().NameToLayer("CantDrawOver"));
}

TEST_F(LineDrawing, PressOutsideTheAreaKeepsTheLineAndDrawsNothing) {
  Load();
  StartRun();
  Stroke({{-1.0f, 0.0f}, {1.0f, 0.0f}});
  TrailLine* line = drawer->currentLine.Get();
  // Only a press that begins inside the area starts a stroke, so this one must not cost the player
  // the line already drawn.
  runner.PointerDown({540.0f, kCellTop + 100.0f});
  runner.Step();
  runner.PointerMove(Pixel({0.0f, -1.0f}));  // dragged into the area: still not a stroke
  runner.Step();
  runner.PointerUp(Pixel({0.0f, -1.0f}));
  runner.Step();
  EXPECT_EQ(ActiveLines(), 1);
  EXPECT_EQ(drawer->currentLine.Get(), line);
  // The one stroke counted is the first: neither the tap that started the run nor the press
  // outside the area adds to it.
  EXPECT_EQ(drawer->strokes, 1);
  EXPECT_FALSE(marker->activeSelf());
}

TEST_F(LineDrawing, SecondStrokeRemovesTheFirstEvenUnderTheBall) {
  Load();
  StartRun();
  Stroke({{-2.0f, -1.6f}, {0.0f, -1.6f}, {2.0f, -1.6f}});  // a line at y 1.32, under the ball
  TrailLine* first = drawer->currentLine.Get();
  ASSERT_NE(first, nullptr);
  // Twenty frames are 0.4 seconds, which gives the ball time to come down towards the line before
  // it is replaced.
  runner.Step(20);
  Stroke({{-1.0f, -2.0f}, {1.0f, -2.0f}});
  EXPECT_FALSE(first->gameObject().activeSelf());
  EXPECT_EQ(ActiveLines(), 1);
}

TEST_F(LineDrawing, NoLineExistsWhileTheRunIsNotInMotion) {
  Load();
  // On the ready screen the press only starts the run.
  Stroke({{-1.0f, 0.0f}, {1.0f, 0.0f}});
  ASSERT_TRUE(GameManager::isStart);
  EXPECT_EQ(ActiveLines(), 0);
  Stroke({{-1.0f, 0.0f}, {1.0f, 0.0f}});
  ASSERT_EQ(ActiveLines(), 1);
  // Clearing the flag by hand stops the run without bringing the prompt back. The next frame has
  // to remove even a finished line.
  GameManager::isStart = false;
  runner.Step();
  EXPECT_EQ(ActiveLines(), 0);
  Stroke({{-1.0f, 0.0f}, {1.0f, 0.0f}});
  // The prompt is hidden now, so nothing restarts the run and nothing is drawn.
  EXPECT_EQ(ActiveLines(), 0);
}

class LineSkinChoice : public LineDrawing {
 protected:
  // Build copies this list into the manager, so it must be filled before Load. A template's index
  // is its skin number, which makes 0 to 2 the valid skins.
  void SetUp() override {
    LineDrawing::SetUp();
    for (int skin = 0; skin < 3; ++skin) lineTemplates.push_back(LineTemplate::Make({}));
  }
};

TEST_F(LineSkinChoice, SavedSkinPicksItsTemplate) {
  Write(store(), PrefKeys::LineSkin, 2);
  Load();
  EXPECT_EQ(drawer->lineTemplate, lineTemplates[2]);
}

TEST_F(LineSkinChoice, SavedSkinOutsideTheListFallsBackToSkinZero) {
  // The values are the first index past the list, one far past it, and a negative one.
  for (int saved : {3, 17, -1}) {
    Write(store(), PrefKeys::LineSkin, saved);
    testing_support::LogCapture log;
    Load();
    EXPECT_EQ(drawer->lineTemplate, lineTemplates[0]) << saved;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << saved;
    EXPECT_TRUE(log.Contains("LineSkin")) << saved;
    EXPECT_EQ(Read(store(), PrefKeys::LineSkin), saved);  // the save is left as it was
    StartRun();
    // Drawing a line shows that the fallback template can be used, not just that it was picked.
    Stroke({{-1.0f, 0.0f}, {1.0f, 0.0f}});
    EXPECT_NE(drawer->currentLine.Get(), nullptr) << saved;
  }
}

}  // namespace
}  // namespace inkroll
