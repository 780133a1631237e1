#pragma once

#include <vector>

#include "platform/engine/core/Vec2.h"
#include "platform/engine/core/Vec3.h"

namespace inkroll {

// The point keeping shared by the drawn-line components: the collider's 2D list and the
// renderer's 3D list, oldest first, capped.
class LinePoints {
 public:
  enum class Outcome {
    Ignored,        // too close to the last point
    Added,          // appended to both lists
    DroppedOldest,  // at the cap: the oldest point left both lists, the new one joined neither
  };

  // The first point is always added; a later one is ignored when it lies closer than
  // minDistance to `last` (the line's last point as its renderer holds it).
  static Outcome Accept(std::vector<engine::Vec2>& points, std::vector<engine::Vec3>& pointList,
                        int& pointsCount, engine::Vec2 point, engine::Vec2 last, float minDistance, int cap);
};

}  // namespace inkroll
