/*
 * Tests outlines for convexity and cuts them into triangles, using the sign of cross products to
 * tell left turns from right ones. Triangulate cleans the outline into a counter-clockwise ring,
 * then walks around it, removing one corner at a time until fewer than three remain or a full
 * round finds nothing to remove.
 */
#include "platform/engine/physics/PolygonTriangulator.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Compared with cross products and squared lengths, so it is in squared units: points closer than
// about 0.0003 count as one.
constexpr float kEpsilon = 1e-7f;

// Twice the signed area of the triangle, positive when o, a, b run counter-clockwise.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
  return Vec2::Cross(a - o, b - o);
}

bool InsideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  // Counter-clockwise triangle; points on the border count as inside, to keep ears clean.
  return Cross(a, b, p) >= -kEpsilon && Cross(b, c, p) >= -kEpsilon && Cross(c, a, p) >= -kEpsilon;
}

}  // namespace

float PolygonTriangulator::SignedArea(const std::vector<Vec2>& points) {
  float area = 0.0f;
  for (std::size_t i = 0; i < points.size(); ++i) {
    area += Vec2::Cross(points[i], points[(i + 1) % points.size()]);
  }
  return area * 0.5f;
}

bool PolygonTriangulator::IsConvex(const std::vector<Vec2>& points) {
  const std::size_t n = points.size();
  if (n < 3) return false;
  float sign = 0.0f;
  for (std::size_t i = 0; i < n; ++i) {
    const float c = Cross(points[i], points[(i + 1) % n], points[(i + 2) % n]);
    // Straight corners have no say in the turning direction; if all are straight, sign stays zero
    // and the outline is not convex.
    if (std::fabs(c) <= kEpsilon) continue;
    if (sign == 0.0f) sign = c;
    if ((c > 0.0f) != (sign > 0.0f)) return false;
  }
  return sign != 0.0f;
}

std::vector<PolygonTriangulator::Triangle> PolygonTriangulator::Triangulate(const std::vector<Vec2>& points) {
  // Clean copy: no repeats, no collinear middles, counter-clockwise.
  std::vector<Vec2> ring;
  for (const Vec2& p : points) {
    if (ring.empty() || (p - ring.back()).SqrLength() > kEpsilon) ring.push_back(p);
  }
  while (ring.size() > 1 && (ring.front() - ring.back()).SqrLength() <= kEpsilon) ring.pop_back();
  if (SignedArea(ring) < 0.0f) std::reverse(ring.begin(), ring.end());

  std::vector<Triangle> out;
  // Counts corners rejected in a row. Each removal resets it, since a smaller ring may turn a
  // rejected corner into an ear; reaching the ring's size ends the loop.
  std::size_t guard = 0;
  std::size_t i = 0;
  while (ring.size() >= 3 && guard < ring.size()) {
    const std::size_t n = ring.size();
    const Vec2 a = ring[(i + n - 1) % n];
    const Vec2 b = ring[i % n];
    const Vec2 c = ring[(i + 1) % n];
    const float turn = Cross(a, b, c);
    bool ear = turn > kEpsilon;
    for (std::size_t k = 0; ear && k < n; ++k) {
      const Vec2 p = ring[k];
      if (k == (i + n - 1) % n || k == i % n || k == (i + 1) % n) continue;
      if (InsideTriangle(p, a, b, c)) ear = false;
    }
    if (std::fabs(turn) <= kEpsilon) {
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % n));  // a straight run
      guard = 0;
    } else if (ear) {
      // A square gives two triangles: the first cut leaves three corners, the second leaves two
      // and the loop ends.
      out.push_back({a, b, c});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % n));
      guard = 0;
    } else {
      ++i;
      ++guard;
    }
    // Removing the last corner leaves i one past the end, so it wraps to the start.
    if (!ring.empty()) i %= ring.size();
  }
  return out;
}

}  // namespace engine
