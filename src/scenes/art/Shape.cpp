/*
 * Builds the shapes that the painters fill, as functions returning a signed distance, along with a
 * bounding box and the exact flag. Basic shapes compute the distance from their own measures; the
 * others wrap existing distance functions, bending the sample point or combining the results.
 * Every operation returns a new Shape that holds copies or shared, constant data, so its sources
 * may be destroyed afterwards. Whoever adds a shape must supply a box that contains it, because
 * Union relies on the boxes to skip parts.
 */
#include "scenes/art/Shape.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

namespace inkroll::art {
namespace {

// Start value for BoundsOf, so coordinates must stay within a million pixels; an empty point list
// would give back an inverted box.
constexpr float kFar = 1e6f;

// Distance from p to the box, 0 inside: a cheap lower bound for any shape inside it.
float BoxDistance(const Box& b, Vec2 p) {
  // Inside the range both differences are at most 0 and the 0 wins. For a box from 0 to 10, p.x =
  // 13 gives max(-13, 0, 3) = 3.
  const float dx = std::max({b.minX - p.x, 0.0f, p.x - b.maxX});
  const float dy = std::max({b.minY - p.y, 0.0f, p.y - b.maxY});
  return std::sqrt(dx * dx + dy * dy);
}

// Written on plain floats: this is the innermost loop of polygons and strokes, and it
// must stay quick in unoptimised builds too.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const float pax = p.x - a.x, pay = p.y - a.y, bax = b.x - a.x, bay = b.y - a.y;
  const float len2 = bax * bax + bay * bay;
  // h is the place of the nearest point along the segment, 0 at a and 1 at b. When both ends
  // coincide it stays 0 instead of dividing by zero, and the result is the distance to that point.
  float h = len2 > 0 ? (pax * bax + pay * bay) / len2 : 0.0f;
  h = h < 0 ? 0 : (h > 1 ? 1 : h);
  const float dx = pax - bax * h, dy = pay - bay * h;
  return std::sqrt(dx * dx + dy * dy);
}

Box BoundsOf(const std::vector<Vec2>& pts) {
  Box b{kFar, kFar, -kFar, -kFar};
  for (Vec2 p : pts) {
    b.minX = std::min(b.minX, p.x);
    b.minY = std::min(b.minY, p.y);
    b.maxX = std::max(b.maxX, p.x);
    b.maxY = std::max(b.maxY, p.y);
  }
  return b;
}

}  // namespace

Box Box::Union(const Box& a, const Box& b) {
  return {std::min(a.minX, b.minX), std::min(a.minY, b.minY), std::max(a.maxX, b.maxX),
          std::max(a.maxY, b.maxY)};
}

// Boxes that do not meet give a minimum above the maximum: x from 0 to 4 and from 6 to 9 yields 6
// to 4, a box with no inside.
Box Box::Intersection(const Box& a, const Box& b) {
  return {std::max(a.minX, b.minX), std::max(a.minY, b.minY), std::min(a.maxX, b.maxX),
          std::min(a.maxY, b.maxY)};
}

Shape Shape::Circle(Vec2 c, float r) {
  return {[c, r](Vec2 p) { return (p - c).Length() - r; }, Box{c.x - r, c.y - r, c.x + r, c.y + r}};
}

Shape Shape::Ellipse(Vec2 c, float rx, float ry) {
  assert(rx > 0 && ry > 0 && "an ellipse needs positive radii");
  // Scaled-circle distance: exact on the axes and close enough elsewhere for a 1-pixel
  // anti-aliased edge.
  return {[c, rx, ry](Vec2 p) {
            const Vec2 q{(p.x - c.x) / rx, (p.y - c.y) / ry};
            const float k = q.Length();
            // At the centre k is 0 and the next line would divide by it; the smaller radius is the
            // depth there.
            if (k < 1e-6f) return -std::min(rx, ry);
            const Vec2 g{q.x / (rx * k), q.y / (ry * k)};
            return (k - 1.0f) / std::max(g.Length(), 1e-6f) * k;
          },
          Box{c.x - rx, c.y - ry, c.x + rx, c.y + ry}};
}

Shape Shape::RoundRect(Vec2 c, Vec2 half, float radius) {
  // A corner radius above the shorter half side is cut down to it, which gives fully round ends.
  // The half sizes must not be negative, as std::clamp needs its lower limit to be no greater than
  // its upper one.
  radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
  return {[c, half, radius](Vec2 p) {
            const float qx = std::abs(p.x - c.x) - half.x + radius;
            const float qy = std::abs(p.y - c.y) - half.y + radius;
            // Measured against a core rectangle shrunk by the radius: this term handles points
            // beyond the core, the next one points inside it. With half size (10, 6) and radius 2
            // the centre has q = (-8, -4), so the result is 0 - 4 - 2 = -6, the depth to the
            // nearest side.
            const float outside = Vec2{std::max(qx, 0.0f), std::max(qy, 0.0f)}.Length();
            return outside + std::min(std::max(qx, qy), 0.0f) - radius;
          },
          Box{c.x - half.x, c.y - half.y, c.x + half.x, c.y + half.y}};
}

Shape Shape::Polygon(std::vector<Vec2> pts) {
  assert(pts.size() >= 3 && "a polygon needs three points");
  // Must be taken before the points are moved away below.
  const Box bounds = BoundsOf(pts);
  // Copies of a Shape copy its distance function; sharing the corners keeps those copies cheap.
  auto shared = std::make_shared<const std::vector<Vec2>>(std::move(pts));
  return {[shared](Vec2 p) {
            const auto& v = *shared;
            float best = std::numeric_limits<float>::max();
            bool inside = false;
            const Vec2* corners = v.data();
            // j trails i and starts at the last corner, so the closing edge is included. The
            // crossing test divides only when the two corners differ in y, so level edges cause no
            // division by zero.
            for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
              const float d = SegmentDistance(p, corners[j], corners[i]);
              if (d < best) best = d;
              // Even-odd crossing test along +x.
              if ((corners[i].y > p.y) != (corners[j].y > p.y) &&
                  p.x < (corners[j].x - corners[i].x) * (p.y - corners[i].y) / (corners[j].y - corners[i].y) +
                            corners[i].x) {
                inside = !inside;
              }
            }
            return inside ? -best : best;
          },
          bounds};
}

Shape Shape::Capsule(Vec2 a, Vec2 b, float r) {
  return {[a, b, r](Vec2 p) { return SegmentDistance(p, a, b) - r; }, BoundsOf({a, b}).Expanded(r)};
}

Shape Shape::Polyline(std::vector<Vec2> pts, float width) {
  assert(!pts.empty() && "a polyline needs a point");
  const float r = width * 0.5f;
  const Box bounds = BoundsOf(pts).Expanded(r);
  auto shared = std::make_shared<const std::vector<Vec2>>(std::move(pts));
  return {[shared, r](Vec2 p) {
            const auto& v = *shared;
            // Starting from the first point lets a single point work too: the loop is skipped and
            // a round dot remains.
            float best = (p - v[0]).Length();
            for (std::size_t i = 1; i < v.size(); ++i)
              best = std::min(best, SegmentDistance(p, v[i - 1], v[i]));
            return best - r;
          },
          bounds};
}

// The radius is the middle of the band: radius 6 and thickness 3 fill from 4.5 to 7.5.
Shape Shape::Ring(Vec2 c, float radius, float thickness) {
  return Circle(c, radius).Outline(thickness);
}

Shape Shape::Star(Vec2 c, int points, float outer, float inner, float turn) {
  assert(points >= 2 && "a star needs two tips");
  std::vector<Vec2> v;
  for (int i = 0; i < points * 2; ++i) {
    // Minus a quarter turn puts the first tip at the top, as y grows downwards. Tips and valleys
    // alternate, so five points make ten corners 36 degrees apart.
    const float a = turn - std::numbers::pi_v<float> / 2 + i * std::numbers::pi_v<float> / points;
    const float r = (i % 2 == 0) ? outer : inner;
    v.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
  }
  return Polygon(std::move(v));
}

// Fewer than three sides fail the assertion in Polygon. With no turn the first corner points up.
Shape Shape::RegularPolygon(Vec2 c, int sides, float radius, float turn) {
  std::vector<Vec2> v;
  for (int i = 0; i < sides; ++i) {
    const float a = turn - std::numbers::pi_v<float> / 2 + i * 2 * std::numbers::pi_v<float> / sides;
    v.push_back({c.x + std::cos(a) * radius, c.y + std::sin(a) * radius});
  }
  return Polygon(std::move(v));
}

Shape Shape::Heart(Vec2 c, float size) {
  // Two lobes and a point, joined: reads as a heart at every size we use.
  const float r = size * 0.29f;
  const Shape left = Circle({c.x - size * 0.22f, c.y - size * 0.12f}, r);
  const Shape right = Circle({c.x + size * 0.22f, c.y - size * 0.12f}, r);
  // For size 100 the lobes have radius 29 at 22 to each side and 12 up, and the point ends 46
  // below the centre. The triangle's upper corners at 49 fall just inside the lobes' edges, about
  // 49.9 at that height, so the outline has no notch.
  const Shape tip = Polygon({{c.x - size * 0.49f, c.y - size * 0.04f},
                             {c.x + size * 0.49f, c.y - size * 0.04f},
                             {c.x, c.y + size * 0.46f}});
  return Union({left, right, tip});
}

Shape Shape::Grown(float by) const {
  // A negative amount leaves the box as it was: larger than needed, but still holding the shape.
  return {[d = distance, by](Vec2 p) { return d(p) - by; }, bounds.Expanded(std::max(by, 0.0f)), exact};
}

Shape Shape::Outline(float width) const {
  const float half = width * 0.5f;
  // The absolute value turns the inside positive, so only points within half the width of the edge
  // count as filled.
  return {[d = distance, half](Vec2 p) { return std::abs(d(p)) - half; }, bounds.Expanded(half), exact};
}

Shape Shape::Moved(Vec2 by) const {
  // The sample point moves the opposite way, back to where the original shape lies.
  return {[d = distance, by](Vec2 p) { return d(p - by); }, bounds.Moved(by), exact};
}

Shape Shape::Rotated(Vec2 pivot, float radians) const {
  const float c = std::cos(radians), s = std::sin(radians);
  // Rotating the box's corners gives a box that holds the rotated shape.
  std::vector<Vec2> corners;
  for (Vec2 k : {Vec2{bounds.minX, bounds.minY}, Vec2{bounds.maxX, bounds.minY},
                 Vec2{bounds.minX, bounds.maxY}, Vec2{bounds.maxX, bounds.maxY}}) {
    const Vec2 q = k - pivot;
    corners.push_back({pivot.x + q.x * c - q.y * s, pivot.y + q.x * s + q.y * c});
  }
  return {[d = distance, pivot, c, s](Vec2 p) {
            const Vec2 q = p - pivot;
            // Applies the inverse turn to the sample point, while the corners above use the
            // forward one. A positive angle carries +x towards +y, which is clockwise on the
            // screen.
            return d({pivot.x + q.x * c + q.y * s, pivot.y - q.x * s + q.y * c});
          },
          BoundsOf(corners), exact};
}

Shape Shape::Clipped(const Shape& to) const {
  // A point is inside only if both distances are negative, so the larger one decides.
  return {[a = distance, b = to.distance](Vec2 p) { return std::max(a(p), b(p)); },
          Box::Intersection(bounds, to.bounds), exact && to.exact};
}

Shape Shape::Minus(const Shape& hole) const {
  // Negating the hole swaps its inside and outside. Cutting never adds area, so the box can stay.
  return {[a = distance, b = hole.distance](Vec2 p) { return std::max(a(p), -b(p)); }, bounds,
          exact && hole.exact};
}

Shape Shape::Union(const Shape& a, const Shape& b) {
  return Union(std::vector<Shape>{a, b});
}

Shape Shape::Union(const std::vector<Shape>& shapes) {
  assert(!shapes.empty() && "a union needs a shape");
  // Starts from a real part, because a default Box sits at the origin and would stretch the result
  // to it.
  Box bounds = shapes.front().bounds;
  bool exact = true;
  for (const Shape& s : shapes) {
    bounds = Box::Union(bounds, s.bounds);
    exact = exact && s.exact;
  }
  auto shared = std::make_shared<const std::vector<Shape>>(shapes);
  return {[shared](Vec2 p) {
            float best = std::numeric_limits<float>::max();
            for (const Shape& s : *shared) {
              // Far parts cannot be nearer than their boxes: skip them unevaluated.
              if (BoxDistance(s.bounds, p) >= best) continue;
              best = std::min(best, s.distance(p));
            }
            return best;
          },
          bounds, exact};
}

}  // namespace inkroll::art
