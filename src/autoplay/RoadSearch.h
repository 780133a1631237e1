#pragma once

#include <vector>

#include "autoplay/AutoplayBot.h"
#include "autoplay/RouteChooser.h"

namespace inkroll::autoplay {

// How freely a road may run when the question is only whether one exists at all: the
// ball's real limits, not the bot's cautious ones. A drawn line holds the ball on climbs up
// to `climb` (the push along x beats gravity far beyond the bot's 0.32), and a drop may be as
// steep as `drop`: lifting the finger lets the ball fall freely and a fresh stroke catches it
// lower down (a jump), so no bend limit applies downward.
struct RoadLimits {
  float climb = 1.0f;                         // height per unit forward
  float drop = 2.0f;                          // height per unit forward, falling
  float minHeight = -1.0f;                    // the ball's lowest height
  float maxHeight = AutoplayBot::kMaxHeight;  // the highest the bot rolls the ball
  float ballRadius = 0.32f;
  float column = 0.5f;
  float row = 0.05f;
};

struct RoadAnswer {
  bool exists = true;
  float blockedAt = 0.0f;  // where every height is out of reach, when no road exists
};

// Searches the placed field from x0 to x1 for any road, one height per column, that keeps
// the ball clear of every hazard (touching counts as a hit) at each column and half-way,
// starting at any height. Turning blades count as their hub only: a ball that times its
// pass can slip between them, and the question is whether passing is possible at all.
RoadAnswer FindRoad(const std::vector<TrackThing>& things, float x0, float x1, const RoadLimits& limits = {});

}  // namespace inkroll::autoplay
