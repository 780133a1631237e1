#include "run/TrailLine.h"

#include "run/LinePoints.h"

namespace inkroll {

void TrailLine::AddPoint(float x, float y) {
  const auto outcome = LinePoints::Accept(points, pointList, pointsCount, {x, y}, GetLastPoint(),
                                          pointsMinDistance, kMaxPoints);
  if (outcome == LinePoints::Outcome::Ignored) return;
  for (engine::TrailRenderer* trail : {trailRenderer.Get(), haloRenderer.Get()}) {
    if (trail == nullptr) continue;
    if (outcome == LinePoints::Outcome::DroppedOldest) {
      // The trail shows what is left; the new point reaches only the trail.
      trail->Clear();
      trail->AddPositions(pointList);
    }
    trail->AddPosition({x, y, 0.0f});
  }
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

void TrailLine::OnWorldShift(engine::Vec3 delta) {
  for (engine::Vec2& p : points) p += delta.xy();
  for (engine::Vec3& p : pointList) p += delta;
  // Every point moves by the same amount, so the collider keeps its shapes (and the ball
  // its contact) where the world took them.
  if (engine::EdgeCollider2D* edge = edgeCollider.Get(); edge != nullptr && pointsCount >= 2)
    edge->SetPoints(points);
}

void TrailLine::SetLineWidth(float width) {
  if (engine::EdgeCollider2D* edge = edgeCollider.Get()) edge->SetEdgeRadius(width / 2.0f);
}

void TrailLine::SetLineColor(const engine::Gradient& gradient) {
  if (engine::TrailRenderer* trail = trailRenderer.Get()) trail->colorGradient = gradient;
}

}  // namespace inkroll
