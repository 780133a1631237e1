#include "platform/engine/physics/PolygonCollider2D.h"

#include <cmath>

#include "platform/engine/physics/PolygonTriangulator.h"

namespace engine {

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  RebuildShapes();
}

void PolygonCollider2D::AddConvex(const b2Vec2* vertices, int count) {
  // Box2D needs a real area; slivers from rounding are skipped.
  float area = 0.0f;
  for (int i = 0; i < count; ++i) area += b2Cross(vertices[i], vertices[(i + 1) % count]);
  if (std::fabs(area) * 0.5f <= b2_linearSlop * b2_linearSlop) return;
  // Box2D welds corners closer than its slop and rejects what is left if it has no area.
  for (int i = 0; i < count; ++i) {
    for (int k = i + 1; k < count; ++k) {
      if (b2DistanceSquared(vertices[i], vertices[k]) <= b2_linearSlop * b2_linearSlop) return;
    }
  }
  b2PolygonShape polygon;
  polygon.Set(vertices, count);
  AddShape(polygon);
}

void PolygonCollider2D::BuildShapes() {
  std::vector<Vec2> body;
  body.reserve(points_.size());
  for (const Vec2& p : points_) {
    const b2Vec2 q = ToBody(p);
    body.push_back({q.x, q.y});
  }
  if (body.size() <= b2_maxPolygonVertices && PolygonTriangulator::IsConvex(body)) {
    b2Vec2 vertices[b2_maxPolygonVertices];
    for (std::size_t i = 0; i < body.size(); ++i) vertices[i] = {body[i].x, body[i].y};
    AddConvex(vertices, static_cast<int>(body.size()));
    return;
  }
  for (const auto& t : PolygonTriangulator::Triangulate(body)) {
    const b2Vec2 vertices[3] = {{t[0].x, t[0].y}, {t[1].x, t[1].y}, {t[2].x, t[2].y}};
    AddConvex(vertices, 3);
  }
}

}  // namespace engine
