#pragma once

#include "foundation/Singleton.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Template.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/Vec2.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/RectTransform.h"
#include "run/TrailLine.h"

namespace inkroll {

// Turns the player's strokes into lines while the run is in motion. A stroke begins when
// the pointer goes down, adds a point every frame, and ends when the pointer goes up or
// leaves `cell`. Each stroke makes one line from the template of the line skin in use, and
// at most one line exists: a new stroke, or any frame while the run is not in motion,
// removes the previous one (deactivated, kept as an inactive child until the scene ends).
//
// Line points are not the finger's world positions: y is stretched by kLineYScale and
// raised by the camera's orthographic size, so the road appears above the finger; only
// the marker `effectTrail` sits under the finger itself, and `aimMark` shows where the
// road is being drawn.
//
// A stroke reads its heights through the camera as it was when the stroke began (its
// height and lens: `StrokeFrame`), and its x through the camera of the frame. The camera
// follows the ball: read through the camera of the frame, a ball that rose onto the line
// would raise the rest of a steadily held stroke 2.3 times as much, and the road would curl
// up into a wall in front of it. So a finger held at one height draws a level road, and a
// finger that moves draws a road that moves 2.3 times as far, whatever the camera does.
//
// No road point forms lower than `lowestRoadY`, where a road still carries the ball resting
// on the grass (the ball never sinks below the grass, so a road under it would never touch
// it): a stroke drawn too low, as a newcomer's first stroke often is, runs along the grass
// under the ball instead of vanishing into the soil with the ball spinning in place above.
//
// A press begins a stroke only inside `cell` and off every user-interface element (the
// settings and home buttons, the counters, an open panel): a tap on the HUD keeps the line.
class LineDrawer : public Singleton<LineDrawer> {
 public:
  static constexpr float kLineYScale = 2.3f;

  engine::TemplateRef lineTemplate;  // chosen at start by the saved line skin
  int cantDrawOverLayerIndex = -1;
  float linePointsMinDistance = 0.1f;
  float lineWidth = 0.2f;
  float lowestRoadY = -1.0e9f;  // scene data: the lowest a road point forms
  bool isDraw = false;
  int strokes = 0;  // strokes in this scene that drew a line (two points or more)
  engine::Ref<TrailLine> currentLine;
  engine::Ref<engine::RectTransform> cell;  // the drawing area on screen
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::Transform> effectTrail;  // the finger marker
  engine::Ref<engine::Transform> aimMark;      // where the road is being drawn, while drawing

  // The camera height and lens through which a stroke's heights are read.
  struct StrokeFrame {
    float y = 0.0f;              // the camera's world y
    float pixelsPerUnit = 1.0f;  // screen pixels per world unit
    float orthographicSize = 0.0f;
  };

  // The point a line gets for the finger at world y `fingerY` under a camera of that size
  // (before the floor of `lowestRoadY`).
  static float LineY(float fingerY, float orthographicSize) {
    return fingerY * kLineYScale + orthographicSize;
  }
  // The finger's world y that puts a line point at `lineY`: what a player aims for.
  static float FingerY(float lineY, float orthographicSize) {
    return (lineY - orthographicSize) / kLineYScale;
  }
  // The frame the stroke being drawn reads its heights through; with no stroke held, the
  // main camera's now (what a press would take). False without a camera.
  bool CurrentFrame(StrokeFrame& frame) const;
  // The screen pixel at which a finger draws a line point at `linePoint` now: x through the
  // main camera, y through CurrentFrame. False without a camera.
  bool ScreenPointFor(engine::Vec2 linePoint, engine::Vec2& screen) const;
  // Whether a press at this screen pixel would begin a stroke: inside `cell` and on no
  // user-interface element.
  bool CanBeginAt(engine::Vec2 screen) const;

 protected:
  void Start() override;
  void Update() override;
  // Its lines hold world positions of their own and move them when the world shifts.
  bool MovesWithWorld() const override { return false; }

 private:
  void BeginDraw();
  void Draw();
  void EndDraw();
  void Reset();
  // The current line unless it is gone or going (destroyed this frame).
  TrailLine* LiveLine() const;
  void ShowMarker(bool shown);
  static StrokeFrame FrameOf(const engine::Camera& camera);

  StrokeFrame stroke_;  // the frame of the stroke being drawn
  bool strokeCounted_ = false;
};

}  // namespace inkroll
