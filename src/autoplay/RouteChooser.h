#pragma once

#include <limits>
#include <vector>

#include "platform/engine/core/Vec2.h"

namespace inkroll::autoplay {

// Something on the track the ball must keep clear of (an obstacle) or may go for (a pickup).
struct TrackThing {
  engine::Vec2 position;
  float radius = 0.5f;  // reach of its colliders from `position` (a turning one's whole sweep)
  bool hazard = true;
  // Crossed blades turning about `position`: two boxes of bladeLength x bladeWidth, the
  // first along `angle` (degrees, now), turning at degreesPerSecond.
  bool blades = false;
  float bladeLength = 0.0f;
  float bladeWidth = 0.0f;
  float angle = 0.0f;
  float degreesPerSecond = 0.0f;
};

// Where a planned road starts and what bounds it.
struct RouteRequest {
  float startX = 0.0f;           // the stroke's head
  float startHeight = 0.0f;      // the ball height the stroke's head gives now
  float startSlope = 0.0f;       // the head's slope
  float speed = 0.0f;            // the ball's forward speed
  float climbSlope = 0.32f;      // steepest climb the line is drawn at
  float dropSlope = 0.4f;        // steepest drop
  float preferredHeight = 0.8f;  // the height to come back to when the track is clear
  // The forward push the ball gets while it touches the line (0: not known). On a descent
  // it lifts the ball off the line: the steeper the drop, the less the line may bend down.
  float push = 0.0f;
  // The ball's linear drag, which slows it in flight as on the line (see FlightRise).
  float drag = 0.0f;
};

// A jump in a planned road: the finger lifts when the stroke's head reaches column `from`,
// the ball rolls off the end of its line and flies, and a fresh stroke catches it at
// column `to`. Free of the line, the ball is no longer held to the drops and the downward
// bends the push allows: it falls further and turns down faster (at the cost of speed, since
// nothing pushes it while it flies).
struct PlannedJump {
  int from = -1;
  int to = -1;
  bool planned() const { return from >= 0; }
};

// Plans the height the ball rolls at over the stretch ahead: a whole profile, one height
// per unit of x, found by dynamic programming over x columns and height rows. Between two
// columns the road may climb or drop only as steeply as the line planner draws, so every
// profile it returns can be drawn. The cheapest profile keeps clear of every obstacle
// (checked at each column and half-way between), changes height little, stays near the
// preferred height (the view stays near the scenery) and passes through pickups when that
// costs nothing in safety.
class RouteChooser {
 public:
  float horizon =
      26.0f;  // how far ahead of the stroke's head the bot plans (obstacles appear up to 29 ahead)
  float columnWidth = 2.0f;
  float gravity = 9.81f * 0.35f;  // the pull on the moving ball
  float rowHeight = 0.1f;
  float ballRadius = 0.32f;
  float margin = 0.2f;  // clearance kept beyond touching
  // The ball's lowest height (its position is held at -1 and above): a road may run there,
  // with the line just under the ball, down to the ground.
  float minHeight = -0.95f;
  // Where the ball is now: a column at x is reached (x - clockX) / speed seconds from now,
  // which times the turning blades. Blades further than bladeTimeLimit seconds away count
  // as the whole disc they sweep (the ball's speed is not known that far ahead).
  float clockX = std::numeric_limits<float>::quiet_NaN();  // NaN: the plan's start
  float bladeTimeLimit = 1.2f;
  // The highest road planned. A player sets its own (AutoplayBot::kMaxHeight).
  float maxHeight = 9.0f;
  // Obstacle groups are placed relative to the ball's height when its progress passes
  // spawnFirst, spawnFirst + spawnInterval, ...: each unit above the floor there costs this.
  float spawnFirst = 7.7f;
  float spawnInterval = 15.4f;
  float spawnHeightCost = 3.0f;

  // The steepest climb on which a ball pushed along x with `push` and sliding with
  // `friction` still gains speed with room to spare: the push must beat gravity along the
  // line and the friction of the ball pressed onto it (the push presses it too).
  float SteepestClimb(float push, float friction) const;
  // The steepest climb on which the same ball, slowed as well by a linear drag `drag`, still
  // rolls at `floorSpeed` or faster once its speed has settled: on a climb the push less
  // gravity, friction and the drag settles the speed, however fast the ball came.
  float SteepestClimbAbove(float floorSpeed, float push, float friction, float drag) const;

  // A jump costs this much more than staying on the line, more than a road that only comes
  // within the margin of an obstacle (1,000 to 1,200): the ball leaves its line only when
  // every road on it runs into something. A new stroke must catch it, and it loses speed in
  // flight, nothing pushing it. A flight lasts at most maxJumpColumns columns (and 8).
  float jumpCost = 1500.0f;
  int maxJumpColumns = 5;

  // The planned ball heights at startX, startX + columnWidth, ..., starting from the
  // request's height and slope, for a ball rolling forward at its speed. With `jump`, the
  // road may also leave the line and fly (the first such jump is written there; in the
  // profile the columns in flight hold the flying ball's heights); without, it never does.
  std::vector<float> Plan(const RouteRequest& request, const std::vector<TrackThing>& things,
                          PlannedJump* jump = nullptr) const;

  // The height gained (negative: fallen) by a ball that leaves a line of slope `slope` at
  // forward speed `speed` once it has flown `distance` forward, under gravity and a linear
  // drag `drag` slowing both its speeds; NaN when the drag stops it before it gets that far.
  // `slopeThere` is set to its path's slope at that point.
  float FlightRise(float distance, float speed, float slope, float drag, float* slopeThere = nullptr) const;

  // The height `dx` past the start of `profile` (heights every columnWidth) on a smooth
  // curve through them: it leaves the start with `startSlope` and crosses every later
  // column with the mean slope of the stretches on either side. A line drawn along it bends
  // over the whole column instead of at a corner, which a fast ball would fly off.
  float SmoothHeightAt(const std::vector<float>& profile, float startSlope, float dx) const;

  // The cost of the ball's centre being at `p`, `seconds` from now (negative: not timed):
  // large inside an obstacle's reach (plus the margin), a little near it, negative inside a
  // pickup.
  float PointCost(engine::Vec2 p, const std::vector<TrackThing>& things, float seconds = -1.0f) const;
};

}  // namespace inkroll::autoplay
