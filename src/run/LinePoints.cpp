/*
 * Adds a drawn point to two parallel lists and their count, changing all three together so that an
 * index means the same point in both.
 */
#include "run/LinePoints.h"

namespace inkroll {

LinePoints::Outcome LinePoints::Accept(std::vector<engine::Vec2>& points,
                                       std::vector<engine::Vec3>& pointList, int& pointsCount,
                                       engine::Vec2 point, engine::Vec2 last, float minDistance, int cap) {
  if (pointsCount > 0 && (point - last).Length() < minDistance) return Outcome::Ignored;
  if (pointsCount < cap) {
    pointList.push_back({point.x, point.y, 0.0f});
    points.push_back(point);
    pointsCount += 1;
    return Outcome::Added;
  }
  // With a cap of 50, point 51 leaves 49 entries and point 52 fills the list again.
  pointList.erase(pointList.begin());
  points.erase(points.begin());
  pointsCount -= 1;
  return Outcome::DroppedOldest;
}

}  // namespace inkroll
