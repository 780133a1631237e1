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
// the marker `effectTrail` sits under the finger itself.
class LineDrawer : public Singleton<LineDrawer> {
 public:
  static constexpr float kLineYScale = 2.3f;

  engine::TemplateRef lineTemplate;  // chosen at start by the saved line skin
  int cantDrawOverLayerIndex = -1;
  float linePointsMinDistance = 0.1f;
  float lineWidth = 0.2f;
  bool isDraw = false;
  engine::Ref<TrailLine> currentLine;
  engine::Ref<engine::RectTransform> cell;  // the drawing area on screen
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::Transform> effectTrail;  // the finger marker

  // The point a line gets for the finger at world y `fingerY` under a camera of that size.
  static float LineY(float fingerY, float orthographicSize) {
    return fingerY * kLineYScale + orthographicSize;
  }
  // The finger's world y that puts a line point at `lineY`: what a player aims for.
  static float FingerY(float lineY, float orthographicSize) {
    return (lineY - orthographicSize) / kLineYScale;
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  void BeginDraw();
  void Draw();
  void EndDraw();
  void Reset();
  // The current line unless it is gone or going (destroyed this frame).
  TrailLine* LiveLine() const;
  void ShowMarker(bool shown);
};

}  // namespace inkroll
