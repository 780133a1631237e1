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

// Chooses the height the ball should roll at: the one that keeps it clear of the obstacles
// ahead (taking into account how fast the drawn road can climb or drop on the way), close
// to the height it has now, low enough to keep the view near the scenery, and through the
// pickups when that is safe.
class RouteChooser {
 public:
  float horizon = 16.0f;  // how far ahead the bot looks
  float ballRadius = 0.32f;
  float margin = 0.45f;  // clearance kept beyond touching
  float minHeight = -0.3f;
  // Above this the stroke-to-line mapping (y × 2.3 + the lens size) cannot put a line under
  // the ball any more: the finger would have to go below the screen. The bot stays under it.
  float maxHeight = 6.0f;
  float step = 0.25f;

  // Everything of interest ahead of `ballX`, read from the scene.
  static std::vector<TrackThing> Scan(engine::Engine& engine, float ballX, float horizon);
  // The best height for the ball, starting from `currentHeight` at `ballX`, given how many
  // units the road may climb and drop per unit forward.
  float Choose(float ballX, float currentHeight, float climbSlope, float dropSlope, float preferredHeight,
               const std::vector<TrackThing>& things) const;
};

}  // namespace inkroll::autoplay
