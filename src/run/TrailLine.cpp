#include "run/TrailLine.h"

namespace inkroll {

void TrailLine::AddPoint(float x, float y) {
  const engine::Vec3 point{x, y, 0.0f};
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
      if (engine::TrailRenderer* trail = trailRenderer.Get()) {
        trail->Clear();
        trail->AddPositions(pointList);
      }
      points.erase(points.begin());
      pointsCount -= 1;
    }
  }
  if (engine::TrailRenderer* trail = trailRenderer.Get()) trail->AddPosition(point);
  if (pointsCount >= 2) {
    if (engine::EdgeCollider2D* edge = edgeCollider.Get()) edge->SetPoints(points);
  }
}

engine::Vec2 TrailLine::GetLastPoint() const {
  if (pointsCount <= 0) return {};
  const int index = pointsCount - 1;
  const engine::TrailRenderer* trail = trailRenderer.Get();
  // A renderer whose old points have expired holds fewer than the lists; the list's own
  // copy is then the last kept point.
  if (trail == nullptr || index >= trail->positionCount()) return points.back();
  const engine::Vec3 p = trail->GetPosition(index);
  return {p.x, p.y};
}

void TrailLine::SetLineWidth(float width) {
  if (engine::EdgeCollider2D* edge = edgeCollider.Get()) edge->SetEdgeRadius(width / 2.0f);
}

void TrailLine::SetLineColor(const engine::Gradient& gradient) {
  if (engine::TrailRenderer* trail = trailRenderer.Get()) trail->colorGradient = gradient;
}

}  // namespace inkroll
