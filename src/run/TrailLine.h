#pragma once

#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Vec2.h"
#include "platform/engine/core/Vec3.h"
#include "platform/engine/physics/EdgeCollider2D.h"
#include "platform/engine/render/Gradient.h"
#include "platform/engine/render/TrailRenderer.h"

namespace inkroll {

// One drawn line: the visible stroke (a trail renderer) and the solid edge the ball rolls
// on (an edge collider on a child object). Keeps at most kMaxPoints points, oldest first.
// The line drawer places the line object and hands it the points in world units.
class TrailLine : public engine::Component {
 public:
  static constexpr int kMaxPoints = 50;

  engine::Ref<engine::TrailRenderer> trailRenderer;
  engine::Ref<engine::TrailRenderer> haloRenderer;  // optional: a rim that follows the same points
  engine::Ref<engine::EdgeCollider2D> edgeCollider;
  std::vector<engine::Vec2> points;     // the collider's points
  int pointsCount = 0;                  // the length of points
  std::vector<engine::Vec3> pointList;  // the same points for the renderer
  float pointsMinDistance = 0.1f;       // a closer point than this to the last is ignored

  // Adds a point unless it is closer than pointsMinDistance to the last one. At the cap,
  // an accepted point drops the oldest instead of joining the lists (it still reaches the
  // renderer), so the lists alternate between kMaxPoints − 1 and kMaxPoints.
  void AddPoint(float x, float y);
  // The renderer's copy of the last kept point; (0, 0) for an empty line.
  engine::Vec2 GetLastPoint() const;
  // The collider is half the width thick on each side; the stroke's width is the template's.
  void SetLineWidth(float width);
  void SetLineColor(const engine::Gradient& gradient);
  void SetPointsMinDistance(float distance) { pointsMinDistance = distance; }

 protected:
  // The points are world positions (the drawer keeps its lines at the world's origin).
  void OnWorldShift(engine::Vec3 delta) override;
};

}  // namespace inkroll
