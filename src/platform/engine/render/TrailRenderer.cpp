#include "platform/engine/render/TrailRenderer.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/engine/core/Engine.h"
#include "platform/engine/render/WorldCanvas.h"

namespace engine {

float TrailRenderer::Now() const {
  return engine().time().time();
}

Vec3 TrailRenderer::GetPosition(int index) const {
  assert(index >= 0 && index < positionCount() && "TrailRenderer::GetPosition: index out of range");
  if (index < 0 || index >= positionCount()) return {};
  return points_[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::SetPosition(int index, Vec3 p) {
  assert(index >= 0 && index < positionCount() && "TrailRenderer::SetPosition: index out of range");
  if (index < 0 || index >= positionCount()) return;
  points_[static_cast<std::size_t>(index)].position = p;
}

void TrailRenderer::AddPosition(Vec3 p) {
  points_.push_back({p, Now()});
}

void TrailRenderer::AddPositions(const std::vector<Vec3>& points) {
  const float now = Now();
  for (const Vec3& p : points) points_.push_back({p, now});
}

void TrailRenderer::SetPositions(const std::vector<Vec3>& points) {
  points_.clear();
  AddPositions(points);
}

void TrailRenderer::Clear() {
  points_.clear();
}

void TrailRenderer::DropExpired() {
  if (!std::isfinite(time)) return;
  const float oldest = Now() - std::max(time, 0.0f);
  const auto firstAlive =
      std::find_if(points_.begin(), points_.end(), [oldest](const Point& p) { return p.born > oldest; });
  points_.erase(points_.begin(), firstAlive);
}

void TrailRenderer::OnEnable() {
  // A trail switched back on starts afresh instead of bridging the gap to where it was.
  points_.clear();
}

void TrailRenderer::OnWorldShift(Vec3 delta) {
  for (Point& p : points_) p.position += delta;
}

void TrailRenderer::LateUpdate() {
  DropExpired();
  if (!emitting) return;
  const Vec3 here = transform().position();
  if (points_.empty() || Vec2::Distance(points_.back().position.xy(), here.xy()) >= minVertexDistance)
    AddPosition(here);
}

void TrailRenderer::Draw(WorldCanvas& canvas) {
  if (points_.empty()) return;
  const float now = Now();
  const float life = std::max(time, 1e-6f);
  std::vector<Vec2> stroke;
  std::vector<float> age;
  stroke.reserve(points_.size() + 1);
  age.reserve(points_.size() + 1);
  // Oldest first. t is how far a point is along the trail from its head (by length), or
  // how much of its life it has used, whichever is more: a gradient that fades toward 1
  // fades the tail of a moving trail and the old points of one that has stopped.
  for (const Point& p : points_) {
    stroke.push_back(p.position.xy());
    age.push_back(std::isfinite(time) ? std::clamp((now - p.born) / life, 0.0f, 1.0f) : 0.0f);
  }
  if (emitting) {
    // The stroke reaches on to the object between vertices.
    const Vec2 head = transform().position().xy();
    if (Vec2::Distance(stroke.back(), head) > 1e-4f) {
      stroke.push_back(head);
      age.push_back(0.0f);
    }
  }
  std::vector<float> fromHead(stroke.size(), 0.0f);
  for (std::size_t i = stroke.size() - 1; i > 0; --i)
    fromHead[i - 1] = fromHead[i] + Vec2::Distance(stroke[i - 1], stroke[i]);
  const float length = fromHead.front();
  for (std::size_t i = 0; i < stroke.size(); ++i)
    age[i] = std::max(age[i], length > 0.0f ? fromHead[i] / length : 0.0f);
  canvas.DrawStroke(stroke, age, startWidth * widthMultiplier, endWidth * widthMultiplier, colorGradient,
                    roundCaps, false);
}

}  // namespace engine
