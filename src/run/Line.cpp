/*
 * Lets LinePoints::Accept decide whether a new point joins the line, then brings the renderer and
 * the edge collider up to date with the point lists. The renderer is also where the last point is
 * read back from, so its position count has to follow pointsCount.
 */
#include "run/Line.h"

#include <cassert>

#include "run/LinePoints.h"

namespace inkroll {

void Line::AddPoint(float x, float y) {
  engine::LineRenderer* renderer = lineRenderer.Get();
  assert(renderer != nullptr && "Line: the template must set lineRenderer");
  const auto outcome = LinePoints::Accept(points, pointList, pointsCount, {x, y}, GetLastPoint(),
                                          pointsMinDistance, kMaxPoints);
  if (outcome == LinePoints::Outcome::Ignored) return;
  if (outcome == LinePoints::Outcome::DroppedOldest) renderer->SetPositions(pointList);
  // At the cap the new point takes the place of the last listed one.
  renderer->SetPositionCount(pointsCount);
  renderer->SetPosition(pointsCount - 1, {x, y, 0.0f});
  // One point makes no edge, so the collider is left alone until a second arrives.
  if (pointsCount >= 2) {
    if (engine::EdgeCollider2D* edge = edgeCollider.Get()) edge->SetPoints(points);
  }
}

engine::Vec2 Line::GetLastPoint() const {
  const engine::LineRenderer* renderer = lineRenderer.Get();
  assert(renderer != nullptr && "Line: the template must set lineRenderer");
  // Without points the index below would be -1.
  if (pointsCount <= 0) return {};
  const engine::Vec3 p = renderer->GetPosition(pointsCount - 1);
  return {p.x, p.y};
}

void Line::SetLineWidth(float width) {
  // The radius extends to both sides of the edge, hence half the width: 0.2 gives 0.1.
  if (engine::EdgeCollider2D* edge = edgeCollider.Get()) edge->SetEdgeRadius(width / 2.0f);
  if (engine::LineRenderer* renderer = lineRenderer.Get()) renderer->SetWidth(width, width);
}

void Line::SetLineColor(const engine::Gradient& gradient) {
  if (engine::LineRenderer* renderer = lineRenderer.Get()) renderer->colorGradient = gradient;
}

}  // namespace inkroll
