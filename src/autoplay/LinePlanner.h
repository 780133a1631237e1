#pragma once

#include <deque>

#include "platform/engine/core/Vec2.h"

namespace inkroll::autoplay {

// What the bot knows of the ball when it plans the next bit of line.
struct BallState {
  engine::Vec2 position;
  engine::Vec2 velocity;
};

// Decides where the drawn line runs: a smooth road that starts just under the ball and
// eases toward a cruising height with a limited slope. A bumpy road would throw the light
// ball off (and a ball off the line gets no push), so every new point continues the last
// one instead of following the ball's own small bounces.
class LinePlanner {
 public:
  // The line's centre sits this far below the ball's centre when the ball rests on it:
  // the ball's radius plus half the line's collision width.
  float supportGap = 0.43f;
  float slope = 0.0f;  // the slope the head follows now; the route chooser sets it
  // The height to come back to when the track is clear: low, since most obstacles of a group
  // are placed above the ball and a climb over one is far quicker than a drop under it.
  float preferredHeight = -0.5f;
  float lead = 1.4f;             // how far ahead of the ball the finger draws
  float strokeStartBack = 0.6f;  // a new stroke starts this far behind the ball
  float maxDropSlope = 0.4f;     // steepest descent, height per unit forward
  // Steepest climb; a weaker push climbs less steeply (RouteChooser::SteepestClimb).
  float maxClimbSlope = 1.0f;

  // Starts a new stroke: its first point, just behind and under the ball.
  engine::Vec2 BeginStroke(const BallState& ball);
  // The next point at the head of the stroke, continuing the last one.
  engine::Vec2 NextPoint(const BallState& ball);
  // The height the ball will roll at where the stroke's head is now.
  float HeadBallHeight() const { return head_.y + supportGap; }
  float HeadX() const { return head_.x; }
  // The slope of the stroke's last stretch (over about one unit).
  float HeadSlope() const;
  // The height of the stroke drawn so far at x (its first or last point outside it).
  float LineHeightAt(float x) const;
  // The world moved along x by dx: the stroke drawn so far moves with it.
  void Shift(float dx);

 private:
  engine::Vec2 head_{};
  // The stroke's points, in x order: one a frame over a whole level, so half a million on
  // level 1,000. A deque grows without moving them (a vector's doubling copied megabytes into
  // new pages in one frame).
  std::deque<engine::Vec2> points_;
};

}  // namespace inkroll::autoplay
