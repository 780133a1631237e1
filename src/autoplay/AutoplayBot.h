#pragma once

#include "autoplay/LinePlanner.h"
#include "autoplay/RouteChooser.h"
#include "autoplay/TrackIndex.h"
#include "platform/engine/core/Engine.h"

namespace inkroll::autoplay {

// A player program: before every frame it looks at the scene (the ball, the camera, the
// drawing area, the start prompt) and moves the primary pointer as a finger would, through
// the same input and the same stroke-to-line mapping a person uses.
class AutoplayBot {
 public:
  explicit AutoplayBot(engine::Engine& engine) : engine_(engine) {}

  // Decides this frame's pointer input.
  void BeforeFrame();

  LinePlanner& planner() { return planner_; }
  RouteChooser& route() { return route_; }
  int strokes() const { return strokes_; }
  int plans() const { return plans_; }
  const TrackIndex& track() const { return track_; }
  bool started() const { return started_; }

 private:
  // The screen pixel at which the finger draws the line point `linePoint`, clamped into
  // the drawing area; false when there is no camera or drawing area yet.
  bool FingerFor(engine::Vec2 linePoint, engine::Vec2& screen) const;
  void Press(engine::Vec2 screen);
  void Release();
  // Plans the road again when the stroke's head has passed the plan's first column, when
  // or when a new obstacle came within the planned stretch.
  bool NeedsPlan(bool spawned) const;

  engine::Engine& engine_;
  LinePlanner planner_;
  RouteChooser route_;
  bool held_ = false;
  bool started_ = false;
  bool promptTouch_ = false;  // the pointer is down on the start prompt
  int strokes_ = 0;
  int plans_ = 0;
  engine::Vec2 last_{};
  TrackIndex track_;
  std::vector<float> profile_;  // the planned heights from planX_, one per column
  float planX_ = 0.0f;
  float planSlope_ = 0.0f;  // the head's slope when the plan was made
  float seenShift_ = 0.0f;  // the world's shift (engine::Engine::worldShift) the plan is in
};

}  // namespace inkroll::autoplay
