#include "scenes/art/Canvas.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace inkroll::art {
namespace {

float EdgeCoverage(float distance) {
  return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

float Smooth(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

}  // namespace

int Canvas::Pixels(int units, float scale) {
  return static_cast<int>(std::lround(static_cast<float>(units) * scale));
}

Canvas::Canvas(int width, int height, float scale)
    : width_(Pixels(width, scale)),
      height_(Pixels(height, scale)),
      scale_(scale),
      pixels_(static_cast<std::size_t>(width_) * height_ * 4, 0.0f) {
  assert(width > 0 && height > 0 && scale > 0 && "a canvas needs a size");
}

template <class Ramp, class Visit>
void Canvas::Scan(const Shape& shape, Vec2 offset, float outer, Ramp ramp, Visit visit) const {
  const Box bounds = shape.bounds.Moved(offset).Expanded(outer);
  const float k = scale_, inv = 1.0f / scale_;
  const int x0 = std::max(0, static_cast<int>(std::floor(bounds.minX * k - 1)));
  const int y0 = std::max(0, static_cast<int>(std::floor(bounds.minY * k - 1)));
  const int x1 = std::min(width_, static_cast<int>(std::ceil(bounds.maxX * k + 1)));
  const int y1 = std::min(height_, static_cast<int>(std::ceil(bounds.maxY * k + 1)));
  // Blocks of kBlock × kBlock pixels: one distance at the block's centre tells whether the
  // whole block is outside, inside or on the edge (a true distance moves at most one per
  // unit), so only edge blocks are evaluated pixel by pixel.
  constexpr int kBlock = 8;
  const float reach = kBlock * 0.7072f * inv + outer;
  for (int by = y0; by < y1; by += kBlock) {
    for (int bx = x0; bx < x1; bx += kBlock) {
      const int ex = std::min(bx + kBlock, x1), ey = std::min(by + kBlock, y1);
      int state = 0;  // 0 edge, 1 all inside, −1 all outside
      if (shape.exact) {
        const float d = shape(Vec2{(bx + ex) * 0.5f * inv, (by + ey) * 0.5f * inv} - offset);
        state = d > reach ? -1 : (d < -reach ? 1 : 0);
      }
      if (state < 0) continue;
      for (int y = by; y < ey; ++y) {
        for (int x = bx; x < ex; ++x) {
          const Vec2 p{(x + 0.5f) * inv, (y + 0.5f) * inv};
          const float cover = state > 0 ? 1.0f : ramp(shape(p - offset));
          if (cover > 0) visit(static_cast<std::size_t>(y) * width_ + x, p, cover);
        }
      }
    }
  }
}

void Canvas::Blend(std::size_t i, Color c, float coverage) {
  if (!clip_.empty()) coverage *= clip_[i];
  const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
  if (a <= 0) return;
  float* d = &pixels_[i * 4];
  d[0] = c.r * a + d[0] * (1 - a);
  d[1] = c.g * a + d[1] * (1 - a);
  d[2] = c.b * a + d[2] * (1 - a);
  d[3] = a + d[3] * (1 - a);
}

void Canvas::Fill(const Shape& shape, const Paint& paint, float opacity) {
  // On a canvas finer than its drawing units, the paint (gradients, grain) is read once per
  // drawing unit along a row and edges still come out at full resolution: paints have no
  // detail finer than a unit, and reading them is the dearest part of a large fill.
  const bool perUnit = scale_ > 1.0f;
  long lastX = -1, lastY = -1;
  Color last;
  Scan(
      shape, {}, 0.5f / scale_, [k = scale_](float d) { return EdgeCoverage(d * k); },
      [&](std::size_t i, Vec2 p, float cover) {
        if (!perUnit) return Blend(i, paint(p), cover * opacity);
        const auto ux = static_cast<long>(p.x), uy = static_cast<long>(p.y);
        if (ux != lastX || uy != lastY) {
          last = paint({ux + 0.5f, uy + 0.5f});
          lastX = ux;
          lastY = uy;
        }
        Blend(i, last, cover * opacity);
      });
}

void Canvas::FillWrappedX(const Shape& shape, const Paint& paint, float opacity) {
  const float w = size().x;
  for (float offset : {-w, 0.0f, w}) {
    const Box b = shape.bounds.Moved({offset, 0});
    if (b.maxX < -1 || b.minX > w + 1) continue;  // this copy falls outside the tile
    Fill(offset == 0 ? shape : shape.Moved({offset, 0}), paint, opacity);
  }
}

void Canvas::Shadow(const Shape& shape, Vec2 offset, float blur, Color color) {
  blur = std::max(blur, 0.5f / scale_);
  Scan(
      shape, offset, blur, [blur](float d) { return Smooth(blur, -blur, d); },
      [&](std::size_t i, Vec2, float cover) { Blend(i, color, cover); });
}

void Canvas::SetClip(const Shape& shape) {
  std::vector<float> mask(static_cast<std::size_t>(width_) * height_, 0.0f);
  Scan(
      shape, {}, 0.5f / scale_, [k = scale_](float d) { return EdgeCoverage(d * k); },
      [&](std::size_t i, Vec2, float cover) { mask[i] = cover; });
  clip_ = std::move(mask);
}

void Canvas::ClearClip() {
  clip_.clear();
}

Color Canvas::At(int x, int y) const {
  assert(x >= 0 && y >= 0 && x < width_ && y < height_ && "pixel outside the canvas");
  const float* s = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  if (s[3] <= 0) return Color::Clear();
  return {s[0] / s[3], s[1] / s[3], s[2] / s[3], s[3]};
}

engine::Image Canvas::ToImage() const {
  engine::Image image(width_, height_);
  auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const Color c = At(x, y);
      std::uint8_t* d = &image.rgba[(static_cast<std::size_t>(y) * width_ + x) * 4];
      d[0] = byte(c.r);
      d[1] = byte(c.g);
      d[2] = byte(c.b);
      d[3] = byte(c.a);
    }
  }
  return image;
}

}  // namespace inkroll::art
