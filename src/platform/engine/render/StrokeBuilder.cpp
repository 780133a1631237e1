/*
 * Builds smooth-edged geometry by appending vertices and triangle indices to the caller's two
 * vectors, which are not cleared here, so several shapes can share one batch. AddStroke filters
 * its nodes, places a ring of four vertices across the line at each one, joins neighbouring rings
 * with quads and rounds open ends with AddCap. A disc is two such caps back to back. Neighbouring
 * pieces reuse the same vertices, so no gap opens between them.
 */
#include "platform/engine/render/StrokeBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/render/ColorBytes.h"

namespace engine {

namespace {

constexpr float kMinNodeGap = 0.05f;  // pixels; closer nodes add nothing visible
constexpr float kMaxArcError = 0.3f;  // pixels between a true circle and its polygon
constexpr float kFarthest = 1e6f;     // pixels from the frame's corner

Vec2 Perp(Vec2 d) {
  return {-d.y, d.x};
}

// Core (fully covered) and outer (feathered to nothing) radii for a half width, and the
// alpha left for hairlines thinner than the feather.
struct Band {
  float core;
  float outer;
  float alpha;
};

Band BandFor(float halfWidth) {
  const float half = StrokeBuilder::kFeather * 0.5f;
  if (halfWidth >= half) return {halfWidth - half, halfWidth + half, 1.0f};
  return {0.0f, halfWidth + half, std::max(halfWidth / half, 0.0f)};
}

}  // namespace

int StrokeBuilder::ArcSegments(float radius, float sweepRadians) {
  if (radius <= kMaxArcError) return 3;
  // A chord spanning an angle s strays from its circle by radius * (1 - cos(s / 2)); this solves
  // that for the allowed error. At radius 10 the step is about 0.49 radians, so a half turn takes
  // 7 segments. The early return above keeps tiny radii out of acos, whose argument would drop
  // below -1.
  const float step = 2.0f * std::acos(1.0f - kMaxArcError / radius);
  return std::clamp(static_cast<int>(std::ceil(sweepRadians / step)), 3, 128);
}

// The index counts from the start of the shared vector, so it holds even when earlier shapes are
// already in it.
int StrokeBuilder::Push(Vec2 p, Color c, Vec2 uv) {
  vertices_.push_back({{p.x, p.y}, ToSdlColor(c), {uv.x, uv.y}});
  return static_cast<int>(vertices_.size()) - 1;
}

void StrokeBuilder::Triangle(int a, int b, int c) {
  indices_.push_back(a);
  indices_.push_back(b);
  indices_.push_back(c);
}

void StrokeBuilder::Quad(int a, int b, int c, int d) {
  Triangle(a, b, c);
  Triangle(a, c, d);
}

void StrokeBuilder::AddDisc(Vec2 centre, float radius, Color color) {
  // Written as a negated range so that NaN, which fails these comparisons, is rejected too.
  if (!(radius > 0.0f && radius <= kFarthest) || color.a <= 0.0f) return;
  if (!(std::fabs(centre.x) <= kFarthest && std::fabs(centre.y) <= kFarthest)) return;
  // Two half discs bulging left and right, sharing their top and bottom vertices.
  const Band band = BandFor(radius);
  const Node node{centre, radius, color};
  const Color inner = color.WithAlpha(color.a * band.alpha);
  const Color edge = color.WithAlpha(0.0f);
  const Vec2 up{0.0f, 1.0f};
  const int coreTop = Push(centre + up * band.core, inner);
  const int coreBottom = Push(centre - up * band.core, inner);
  const int outerTop = Push(centre + up * band.outer, edge);
  const int outerBottom = Push(centre - up * band.outer, edge);
  AddCap(node, {1.0f, 0.0f}, coreTop, coreBottom, outerTop, outerBottom);
  // Seen looking outward the other way, left and right swap, so the same four vertices are passed
  // in reverse.
  AddCap(node, {-1.0f, 0.0f}, coreBottom, coreTop, outerBottom, outerTop);
}

// Has no feather: all four corners carry the given colour, and uv runs 0..1 over the whole
// texture.
void StrokeBuilder::AddQuad(Vec2 centre, Vec2 halfSize, float radians, Color color) {
  if (!(std::fabs(centre.x) <= kFarthest && std::fabs(centre.y) <= kFarthest)) return;
  if (!(halfSize.x <= kFarthest && halfSize.y <= kFarthest) || !std::isfinite(radians)) return;
  const Vec2 ax{std::cos(radians) * halfSize.x, std::sin(radians) * halfSize.x};
  const Vec2 ay{-std::sin(radians) * halfSize.y, std::cos(radians) * halfSize.y};
  const int a = Push(centre - ax - ay, color, {0.0f, 0.0f});
  const int b = Push(centre + ax - ay, color, {1.0f, 0.0f});
  const int c = Push(centre + ax + ay, color, {1.0f, 1.0f});
  const int d = Push(centre - ax + ay, color, {0.0f, 1.0f});
  Quad(a, b, c, d);
}

void StrokeBuilder::AddCap(const Node& node, Vec2 outward, int coreLeft, int coreRight, int outerLeft,
                           int outerRight) {
  const Band band = BandFor(node.halfWidth);
  const Color inner = node.color.WithAlpha(node.color.a * band.alpha);
  const Color edge = node.color.WithAlpha(0.0f);
  const Vec2 left = Perp(outward);  // the strip's left side, seen looking outward
  const int segments = ArcSegments(band.outer, std::numbers::pi_v<float>);
  const int c = Push(node.position, inner);
  int prevCore = coreLeft;
  int prevOuter = outerLeft;
  // t sweeps from the left side (0) through outward (half of pi) to the right side (pi). Both ends
  // are skipped because the caller's vertices already stand there, which joins the cap without a
  // seam.
  for (int k = 1; k < segments; ++k) {
    const float t = std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(segments);
    const Vec2 dir = left * std::cos(t) + outward * std::sin(t);
    const int core = Push(node.position + dir * band.core, inner);
    const int outer = Push(node.position + dir * band.outer, edge);
    Triangle(c, prevCore, core);
    Quad(prevCore, prevOuter, outer, core);
    prevCore = core;
    prevOuter = outer;
  }
  Triangle(c, prevCore, coreRight);
  Quad(prevCore, prevOuter, outerRight, coreRight);
}

void StrokeBuilder::AddStroke(const std::vector<Node>& input, bool roundCaps, bool closed) {
  std::vector<Node> nodes;
  nodes.reserve(input.size());
  for (const Node& n : input) {
    // A point at infinity (or NaN) cannot be drawn; one far off screen would overflow the
    // rasteriser's integer coordinates.
    if (!(std::fabs(n.position.x) <= kFarthest && std::fabs(n.position.y) <= kFarthest) ||
        !std::isfinite(n.halfWidth))
      continue;
    // Two nodes at one spot would leave a segment with no direction, and so no normal.
    if (!nodes.empty() && Vec2::Distance(nodes.back().position, n.position) < kMinNodeGap) {
      nodes.back() = n;  // keep the later colour and width
      continue;
    }
    nodes.push_back(n);
  }
  // An outline may repeat its first point at the end; the closing segment made below would then
  // have almost no length.
  if (closed && nodes.size() > 2 &&
      Vec2::Distance(nodes.front().position, nodes.back().position) < kMinNodeGap)
    nodes.pop_back();
  if (nodes.empty()) return;
  if (nodes.size() == 1) {
    if (roundCaps) AddDisc(nodes[0].position, nodes[0].halfWidth, nodes[0].color);
    return;
  }
  // Closing a line of two points would only run back over it and blend it twice.
  if (nodes.size() < 3) closed = false;

  const std::size_t n = nodes.size();
  const std::size_t segments = closed ? n : n - 1;
  std::vector<Vec2> normals(segments);
  for (std::size_t i = 0; i < segments; ++i) {
    // Segment i runs from node i to node i + 1, wrapping to node 0 when closed.
    normals[i] = Perp((nodes[(i + 1) % n].position - nodes[i].position).Normalized());
  }

  struct Ring {
    int outerLeft, coreLeft, coreRight, outerRight;
  };
  std::vector<Ring> rings(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Node& node = nodes[i];
    Vec2 offset;
    if (!closed && i == 0) {
      offset = normals.front();
    } else if (!closed && i == n - 1) {
      offset = normals.back();
    } else {
      const Vec2 before = normals[(i + segments - 1) % segments];
      const Vec2 after = normals[i % segments];
      Vec2 mitre = (before + after).Normalized();
      if (mitre.SqrLength() < 0.5f) mitre = after;  // the stroke turns right back on itself
      // Dividing by the cosine of half the turn keeps the stroke's width through the join: a right
      // angle gives a length of about 1.41. The floor of 0.4 caps that length at 2.5, so sharp
      // turns grow no long spikes.
      const float cosHalf = std::max(Vec2::Dot(mitre, after), 1.0f / kMiterLimit);
      offset = mitre * (1.0f / cosHalf);
    }
    const Band band = BandFor(node.halfWidth);
    const Color inner = node.color.WithAlpha(node.color.a * band.alpha);
    const Color edge = node.color.WithAlpha(0.0f);
    rings[i].outerLeft = Push(node.position + offset * band.outer, edge);
    rings[i].coreLeft = Push(node.position + offset * band.core, inner);
    rings[i].coreRight = Push(node.position - offset * band.core, inner);
    rings[i].outerRight = Push(node.position - offset * band.outer, edge);
  }
  for (std::size_t i = 0; i < segments; ++i) {
    const Ring& a = rings[i];
    const Ring& b = rings[(i + 1) % n];
    // Left feather, solid core, right feather. Segments that meet share a ring, so a join needs no
    // triangles of its own.
    Quad(a.outerLeft, a.coreLeft, b.coreLeft, b.outerLeft);
    Quad(a.coreLeft, a.coreRight, b.coreRight, b.coreLeft);
    Quad(a.coreRight, a.outerRight, b.outerRight, b.coreRight);
  }
  if (closed || !roundCaps) return;
  // Start cap bulges backwards: seen from there, the strip's left and right swap.
  const Vec2 startOut = (nodes[0].position - nodes[1].position).Normalized();
  AddCap(nodes[0], startOut, rings[0].coreRight, rings[0].coreLeft, rings[0].outerRight, rings[0].outerLeft);
  // Outward here is the direction of travel, so left and right stay as they are in the ring.
  const Vec2 endOut = (nodes[n - 1].position - nodes[n - 2].position).Normalized();
  AddCap(nodes[n - 1], endOut, rings[n - 1].coreLeft, rings[n - 1].coreRight, rings[n - 1].outerLeft,
         rings[n - 1].outerRight);
}

}  // namespace engine
