#pragma once

#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Vec2.h"
#include "platform/engine/core/Vec3.h"
#include "platform/engine/physics/EdgeCollider2D.h"
#include "platform/engine/render/Gradient.h"
#include "platform/engine/render/LineRenderer.h"

namespace inkroll {

// A drawn line shown by a line renderer instead of a trail: the renderer holds exactly
// the kept points. Keeps at most kMaxPoints points. The game's lines are TrailLines; this
// one is for scenes that want a stroke without a trail's timing.
class Line : public engine::Component {
 public:
  static constexpr int kMaxPoints = 30;

  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Ref<engine::EdgeCollider2D> edgeCollider;
  std::vector<engine::Vec2> points;
  int pointsCount = 0;
  std::vector<engine::Vec3> pointList;
  float pointsMinDistance = 0.1f;

  // As TrailLine::AddPoint; at the cap the accepted point overwrites the renderer's last
  // position after the oldest point was dropped.
  void AddPoint(float x, float y);
  // The renderer's position of the last kept point.
  engine::Vec2 GetLastPoint() const;
  // Sets the collider's radius to half the width and the renderer's widths to the width.
  void SetLineWidth(float width);
  void SetLineColor(const engine::Gradient& gradient);
  void SetPointsMinDistance(float distance) { pointsMinDistance = distance; }
};

}  // namespace inkroll
