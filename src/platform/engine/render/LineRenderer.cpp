/*
 * Holds a line's points and passes them to the canvas as one stroke. Draw takes the points as
 * world positions or transforms them from the object's space, then gives each its 0..1 share of
 * the total length.
 */
#include "platform/engine/render/LineRenderer.h"

#include <cassert>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/render/WorldCanvas.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
  assert(count >= 0 && "LineRenderer::SetPositionCount: a negative count");
  // Added points repeat the last one, so growing a line adds no visible length until they are set;
  // an empty line grows from the origin.
  const Vec3 fill = positions_.empty() ? Vec3{} : positions_.back();
  positions_.resize(static_cast<std::size_t>(count < 0 ? 0 : count), fill);
}

void LineRenderer::SetPosition(int index, Vec3 p) {
  assert(index >= 0 && index < positionCount() && "LineRenderer::SetPosition: index out of range");
  // Where asserts are compiled out, a bad index changes nothing.
  if (index < 0 || index >= positionCount()) return;
  positions_[static_cast<std::size_t>(index)] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
  assert(index >= 0 && index < positionCount() && "LineRenderer::GetPosition: index out of range");
  if (index < 0 || index >= positionCount()) return {};
  return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPositions(const std::vector<Vec3>& points) {
  positions_ = points;
}

void LineRenderer::Draw(WorldCanvas& canvas) {
  if (positions_.empty()) return;
  std::vector<Vec2> points;
  points.reserve(positions_.size() + 1);
  for (const Vec3& p : positions_)
    points.push_back(useWorldSpace ? p.xy() : transform().TransformPoint(p.xy()));
  // Width and colour run along the drawn length, so unevenly spaced points still give an
  // even gradient.
  std::vector<float> along(points.size(), 0.0f);
  float total = 0.0f;
  for (std::size_t i = 1; i < points.size(); ++i) {
    total += Vec2::Distance(points[i - 1], points[i]);
    along[i] = total;
  }
  // The closing edge counts towards the length: a looped unit square gets 0, 0.25, 0.5 and 0.75,
  // leaving the last quarter for the edge back to the start.
  if (loop && points.size() > 2) total += Vec2::Distance(points.back(), points.front());
  // Points that all coincide have no length and get 0.
  for (float& a : along) a = total > 0.0f ? a / total : 0.0f;
  canvas.DrawStroke(points, along, startWidth * widthMultiplier, endWidth * widthMultiplier, colorGradient,
                    roundCaps, loop);
}

}  // namespace engine
