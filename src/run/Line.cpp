#include "run/Line.h"

#include <cassert>

namespace inkroll {

void Line::AddPoint(float x, float y) {
  const engine::Vec3 point{x, y, 0.0f};
  engine::LineRenderer* renderer = lineRenderer.Get();
  assert(renderer != nullptr && "Line: the template must set lineRenderer");
  if (pointsCount <= 0) {
    pointList.push_back(point);
    points.push_back({x, y});
    pointsCount += 1;
  } else {
    if ((engine::Vec2{x, y} - GetLastPoint()).Length() < pointsMinDistance) return;
    if (pointsCount < kMaxPoints) {
      pointList.push_back(point);
      points.push_back({x, y});
      pointsCount += 1;
    } else {
      pointList.erase(pointList.begin());
      renderer->SetPositions(pointList);
      points.erase(points.begin());
      pointsCount -= 1;
    }
  }
  renderer->SetPositionCount(pointsCount);
  renderer->SetPosition(pointsCount - 1, point);
  if (pointsCount >= 2) {
    if (engine::EdgeCollider2D* edge = edgeCollider.Get()) edge->SetPoints(points);
  }
}

engine::Vec2 Line::GetLastPoint() const {
  const engine::LineRenderer* renderer = lineRenderer.Get();
  assert(renderer != nullptr && "Line: the template must set lineRenderer");
  if (pointsCount <= 0) return {};
  const engine::Vec3 p = renderer->GetPosition(pointsCount - 1);
  return {p.x, p.y};
}

void Line::SetLineWidth(float width) {
  if (engine::EdgeCollider2D* edge = edgeCollider.Get()) edge->SetEdgeRadius(width / 2.0f);
  if (engine::LineRenderer* renderer = lineRenderer.Get()) renderer->SetWidth(width, width);
}

void Line::SetLineColor(const engine::Gradient& gradient) {
  if (engine::LineRenderer* renderer = lineRenderer.Get()) renderer->colorGradient = gradient;
}

}  // namespace inkroll
