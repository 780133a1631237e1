#include "platform/engine/render/TriangleRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

constexpr std::int64_t kSubpixels = 256;        // edge functions in 1/256 pixel
constexpr std::int64_t kHalf = kSubpixels / 2;  // a pixel's centre
constexpr float kFarthest = 4e6f;               // pixels; beyond, the triangle is skipped

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {  // b > 0
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) {  // b > 0
  return -FloorDiv(-a, b);
}

struct Fixed {
  std::int64_t x;
  std::int64_t y;
};

// Vertices are placed on whole pixels as SDL's software renderer places them (cut towards
// zero), so strokes drawn here look as they do there.
Fixed ToFixed(SDL_FPoint p) {
  return {static_cast<std::int64_t>(std::trunc(p.x)) * kSubpixels,
          static_cast<std::int64_t>(std::trunc(p.y)) * kSubpixels};
}

// One edge from a to b of a triangle turned so that its inside is where the edge function
// is positive. A centre exactly on the edge counts as inside when the edge is a left or a
// top edge of the triangle (as SDL counts it); the edge's other triangle, which runs it the
// other way, then leaves it out.
struct Edge {
  std::int64_t dx;
  std::int64_t dy;
  Fixed a;
  std::int64_t bias;

  Edge(Fixed from, Fixed to) : dx(to.x - from.x), dy(to.y - from.y), a(from) {
    const bool owns = dy < 0 || (dy == 0 && dx > 0);
    bias = owns ? 0 : 1;
  }

  // Narrows [lo, hi] to the pixels of row `y` whose centres are inside this edge.
  void Clip(std::int64_t y, std::int64_t& lo, std::int64_t& hi) const {
    // E(x) = dx * (cy - a.y) - dy * (cx - a.x) at the centre (cx, cy) of pixel x; inside
    // where E >= bias. With cx = 256 x + 128: E(x) = k - 256 dy x.
    const std::int64_t cy = y * kSubpixels + kHalf;
    const std::int64_t k = dx * (cy - a.y) - dy * (kHalf - a.x);
    if (dy < 0) {
      lo = std::max(lo, CeilDiv(bias - k, -dy * kSubpixels));
    } else if (dy > 0) {
      hi = std::min(hi, FloorDiv(k - bias, dy * kSubpixels));
    } else if (k < bias) {
      hi = lo - 1;
    }
  }
};

// A vertex attribute as a plane over the triangle: value, and its change per pixel right
// and down, at the first vertex.
struct Plane {
  double at0;
  double perX;
  double perY;
};

// Blends a straight-alpha colour over an ARGB8888 pixel: colour times alpha plus the pixel
// times one minus alpha; alpha likewise.
inline std::uint32_t Blend(std::uint32_t dst, std::uint32_t r, std::uint32_t g, std::uint32_t b,
                           std::uint32_t a) {
  const std::uint32_t inv = 255u - a;
  auto mix = [a, inv](std::uint32_t s, std::uint32_t d) {
    const std::uint32_t t = s * a + d * inv + 128u;
    return (t + (t >> 8)) >> 8;
  };
  auto scale = [inv](std::uint32_t d) {
    const std::uint32_t t = d * inv + 128u;
    return (t + (t >> 8)) >> 8;
  };
  const std::uint32_t da = dst >> 24;
  const std::uint32_t outA = a + scale(da);
  return (outA << 24) | (mix(r, (dst >> 16) & 0xffu) << 16) | (mix(g, (dst >> 8) & 0xffu) << 8) |
         mix(b, dst & 0xffu);
}

}  // namespace

TriangleRasterizer::TriangleRasterizer(SDL_Surface* target) {
  if (target != nullptr && target->format->format == SDL_PIXELFORMAT_ARGB8888) target_ = target;
}

void TriangleRasterizer::Fill(const SDL_Vertex* vertices, int vertexCount, const int* indices,
                              int indexCount) {
  if (target_ == nullptr || vertices == nullptr || indices == nullptr) return;
  for (int i = 0; i + 2 < indexCount; i += 3) {
    const int a = indices[i];
    const int b = indices[i + 1];
    const int c = indices[i + 2];
    if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
    FillOne(vertices[a], vertices[b], vertices[c]);
  }
}

void TriangleRasterizer::FillOne(const SDL_Vertex& va, const SDL_Vertex& vb, const SDL_Vertex& vc) {
  const SDL_Vertex* v[3] = {&va, &vb, &vc};
  for (const SDL_Vertex* p : v) {
    if (!(std::fabs(p->position.x) <= kFarthest && std::fabs(p->position.y) <= kFarthest)) return;
  }
  Fixed f[3] = {ToFixed(va.position), ToFixed(vb.position), ToFixed(vc.position)};
  std::int64_t area = (f[1].x - f[0].x) * (f[2].y - f[0].y) - (f[1].y - f[0].y) * (f[2].x - f[0].x);
  if (area == 0) return;
  if (area < 0) {  // turned the other way: inside is where every edge function is positive
    std::swap(f[1], f[2]);
    std::swap(v[1], v[2]);
    area = -area;
  }
  const Edge edges[3] = {Edge(f[0], f[1]), Edge(f[1], f[2]), Edge(f[2], f[0])};

  const std::int64_t minX = std::min({f[0].x, f[1].x, f[2].x});
  const std::int64_t maxX = std::max({f[0].x, f[1].x, f[2].x});
  const std::int64_t minY = std::min({f[0].y, f[1].y, f[2].y});
  const std::int64_t maxY = std::max({f[0].y, f[1].y, f[2].y});
  const std::int64_t x0 = std::max<std::int64_t>(FloorDiv(minX, kSubpixels), 0);
  const std::int64_t x1 = std::min<std::int64_t>(FloorDiv(maxX, kSubpixels), target_->w - 1);
  const std::int64_t y0 = std::max<std::int64_t>(FloorDiv(minY, kSubpixels), 0);
  const std::int64_t y1 = std::min<std::int64_t>(FloorDiv(maxY, kSubpixels), target_->h - 1);
  if (x1 < x0 || y1 < y0) return;

  // Each channel as a plane through the three vertices, in pixels.
  const double px[3] = {f[0].x / double(kSubpixels), f[1].x / double(kSubpixels),
                        f[2].x / double(kSubpixels)};
  const double py[3] = {f[0].y / double(kSubpixels), f[1].y / double(kSubpixels),
                        f[2].y / double(kSubpixels)};
  const double det = (px[1] - px[0]) * (py[2] - py[0]) - (px[2] - px[0]) * (py[1] - py[0]);
  auto plane = [&](std::uint8_t SDL_Color::*channel) {
    const double c0 = v[0]->color.*channel;
    const double d1 = v[1]->color.*channel - c0;
    const double d2 = v[2]->color.*channel - c0;
    return Plane{c0, (d1 * (py[2] - py[0]) - d2 * (py[1] - py[0])) / det,
                 (d2 * (px[1] - px[0]) - d1 * (px[2] - px[0])) / det};
  };
  const Plane planes[4] = {plane(&SDL_Color::r), plane(&SDL_Color::g), plane(&SDL_Color::b),
                           plane(&SDL_Color::a)};
  // 16.16 fixed point along a row; each value is kept within a byte.
  constexpr double kOne = 65536.0;
  constexpr std::int64_t kMax = (256 << 16) - 1;
  // A sliver of a triangle can change a colour by more than a byte per pixel: held there.
  std::int64_t step[4];
  for (int k = 0; k < 4; ++k)
    step[k] = static_cast<std::int64_t>(std::clamp(planes[k].perX * kOne, -double(kMax), double(kMax)));
  const bool flat = step[0] == 0 && step[1] == 0 && step[2] == 0 && step[3] == 0;

  auto* pixels = static_cast<std::uint8_t*>(target_->pixels);
  for (std::int64_t y = y0; y <= y1; ++y) {
    std::int64_t lo = x0;
    std::int64_t hi = x1;
    for (const Edge& e : edges) e.Clip(y, lo, hi);
    if (hi < lo) continue;
    pixelsFilled_ += static_cast<std::uint64_t>(hi - lo + 1);
    std::int64_t value[4];
    for (int k = 0; k < 4; ++k) {
      const double at = planes[k].at0 + planes[k].perX * (static_cast<double>(lo) + 0.5 - px[0]) +
                        planes[k].perY * (static_cast<double>(y) + 0.5 - py[0]);
      value[k] = static_cast<std::int64_t>(std::clamp(at * kOne, 0.0, static_cast<double>(kMax)));
    }
    auto* row = reinterpret_cast<std::uint32_t*>(pixels + y * target_->pitch);
    if (flat) {
      const std::uint32_t a = static_cast<std::uint32_t>(value[3] >> 16);
      if (a == 0) continue;
      const std::uint32_t r = static_cast<std::uint32_t>(value[0] >> 16);
      const std::uint32_t g = static_cast<std::uint32_t>(value[1] >> 16);
      const std::uint32_t b = static_cast<std::uint32_t>(value[2] >> 16);
      if (a == 255) {
        std::fill(row + lo, row + hi + 1, 0xff000000u | (r << 16) | (g << 8) | b);
      } else {
        for (std::int64_t x = lo; x <= hi; ++x) row[x] = Blend(row[x], r, g, b, a);
      }
      continue;
    }
    for (std::int64_t x = lo; x <= hi; ++x) {
      const std::uint32_t a = static_cast<std::uint32_t>(std::clamp<std::int64_t>(value[3], 0, kMax) >> 16);
      if (a != 0) {
        row[x] = Blend(row[x], static_cast<std::uint32_t>(std::clamp<std::int64_t>(value[0], 0, kMax) >> 16),
                       static_cast<std::uint32_t>(std::clamp<std::int64_t>(value[1], 0, kMax) >> 16),
                       static_cast<std::uint32_t>(std::clamp<std::int64_t>(value[2], 0, kMax) >> 16), a);
      }
      for (int k = 0; k < 4; ++k) value[k] += step[k];
    }
  }
}

}  // namespace engine
