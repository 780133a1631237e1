#pragma once

#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Vec2.h"

namespace inkroll::autoplay {

// Something on the track the ball must keep clear of (an obstacle) or may go for (a pickup).
struct TrackThing {
  engine::Vec2 position;
  float radius = 0.5f;
  bool hazard = true;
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
  float minHeight = -0.3f;
  // Above this the stroke-to-line mapping (y × 2.3 + the lens size) cannot put a line under
  // the ball any more: the finger would have to go below the screen. The bot stays under it.
  float maxHeight = 6.0f;

  // Everything of interest ahead of `ballX`, read from the scene.
  static std::vector<TrackThing> Scan(engine::Engine& engine, float ballX, float horizon);

  // The planned ball heights at startX, startX + columnWidth, ..., starting from
  // `startHeight` (the ball height the stroke's head gives now) and the head's slope, for a
  // ball rolling forward at `speed`.
  std::vector<float> Plan(float startX, float startHeight, float startSlope, float speed, float climbSlope,
                          float dropSlope, float preferredHeight,
                          const std::vector<TrackThing>& things) const;

  // The cost of the ball's centre being at `p`: large inside an obstacle's reach (plus the
  // margin), a little near it, negative inside a pickup.
  float PointCost(engine::Vec2 p, const std::vector<TrackThing>& things) const;
};

}  // namespace inkroll::autoplay
