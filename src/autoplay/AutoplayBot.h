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
  // The highest the bot rolls the ball, and the survey's road search with it (RoadLimits).
  // A stroke reads its heights through the camera as it was when the stroke began, so a
  // finger inside the drawing area reaches far higher than this (a road near 15.8 for a
  // stroke begun at the start on a 1080 x 1920 screen; the bot checks the reach of every
  // stroke it holds). Above 12 the lens, which grows with the ball, nears its widest.
  static constexpr float kMaxHeight = 12.0f;
  // The bot climbs as steeply as keeps the ball rolling at this speed or faster once the
  // climb has settled its speed (RouteChooser::SteepestClimbAbove): 0.30 on Map1 (push 4),
  // 0.64 on Map4 (6), 0.92 on Map8 to Map10 (8). A ball at speed passes over a group placed
  // ahead at its height sooner, and a weak push still carries it up.
  static constexpr float kClimbFloorSpeed = 2.0f;

  explicit AutoplayBot(engine::Engine& engine) : engine_(engine) { route_.maxHeight = kMaxHeight; }

  // Decides this frame's pointer input.
  void BeforeFrame();

  LinePlanner& planner() { return planner_; }
  RouteChooser& route() { return route_; }
  int strokes() const { return strokes_; }
  int plans() const { return plans_; }
  int jumps() const { return jumps_; }
  const TrackIndex& track() const { return track_; }
  bool started() const { return started_; }

 private:
  // The screen pixel at which the finger draws the line point `linePoint`, clamped into
  // the drawing area; false when there is no camera or drawing area yet.
  bool FingerFor(engine::Vec2 linePoint, engine::Vec2& screen) const;
  // The highest ball height a finger inside the drawing area reaches through the frame a
  // stroke reads its heights through now (the stroke held, or the one a press would begin);
  // NaN when there is no camera or drawing area yet.
  float ReachableHeight() const;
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
  int jumps_ = 0;
  engine::Vec2 last_{};
  TrackIndex track_;
  std::vector<float> profile_;  // the planned heights from planX_, one per column
  float planX_ = 0.0f;
  float planSlope_ = 0.0f;  // the head's slope when the plan was made
  PlannedJump jump_;        // a jump in the plan, if it makes one
  // In flight: the finger is up and the ball flies off its line's end until it reaches
  // catchX_, where a fresh stroke begins under it.
  bool flying_ = false;
  float catchX_ = 0.0f;
  float flightSeconds_ = 0.0f;
  bool catching_ = false;   // the stroke that caught a flight, until the ball is on it
  float seenShift_ = 0.0f;  // the world's shift (engine::Engine::worldShift) the plan is in
};

}  // namespace inkroll::autoplay
