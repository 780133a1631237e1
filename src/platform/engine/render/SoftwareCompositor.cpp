/*
 * Draws pictures, fills and triangles straight into the pixels of an ARGB8888 SDL surface, mostly
 * through pixman. Draw tries the cheapest route first: one rectangle for a uniform picture, row
 * fills for rows of one colour, then a cached copy, and last the source scaled or turned on the
 * spot. SetVisible limits picture draws and fills to a region, and Cover foretells which
 * rectangles Draw will make opaque. Pictures are shared with the cache, so a transform set on one
 * for a draw is taken off before the method returns.
 */
#include "platform/engine/render/SoftwareCompositor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/render/ColorBytes.h"

namespace engine {

// Wraps the surface's pixels without copying them, so the surface must outlive this object. The
// format check matters because pixman's a8r8g8b8 has the same 32-bit layout as SDL's ARGB8888.
SoftwareCompositor::SoftwareCompositor(SDL_Surface* target) {
  if (target == nullptr || target->format->format != SDL_PIXELFORMAT_ARGB8888) return;
  targetImage_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, target->w, target->h,
                                          static_cast<std::uint32_t*>(target->pixels), target->pitch);
  if (targetImage_ != nullptr) target_ = target;
  triangles_ = TriangleRasterizer(target_);
  if (target_ != nullptr) cache_.SetTarget(target_->w, target_->h);
}

SoftwareCompositor::~SoftwareCompositor() {
  Clear();
  if (targetImage_ != nullptr) pixman_image_unref(targetImage_);
}

// Composites an unscaled picture with its top left corner at (x, y), run by run. Clear runs are
// skipped, opaque ones copied and the others blended. A translucent alpha makes the opaque runs
// blend too, since a copy would ignore what lies beneath.
void SoftwareCompositor::DrawUpright(const Picture& picture, int x, int y, std::uint8_t alpha) {
  pixman_image_t* mask = nullptr;
  if (alpha < 255) {
    // pixman takes 16 bits a channel: times 257 maps 255 to 65535 and 128 to 32896.
    const pixman_color_t c{0, 0, 0, static_cast<std::uint16_t>(alpha * 257)};
    mask = pixman_image_create_solid_fill(&c);
  }
  for (const RowRun& run : picture.rows) {
    if (run.coverage == Coverage::Clear) continue;
    // The target's rows this run lands on; pixman clips the columns itself.
    const int top = std::max(y + run.top, 0);
    const int bottom = std::min(y + run.bottom, target_->h);
    if (bottom <= top) continue;
    const int srcTop = top - y;
    const bool opaque = run.coverage == Coverage::Opaque && mask == nullptr;
    Note(opaque ? PixelTally::kCopied : PixelTally::kBlended, x + run.left, top, x + run.right, bottom);
    pixman_image_composite32(opaque ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, picture.image, mask, targetImage_,
                             run.left, srcTop, 0, 0, x + run.left, top, run.right - run.left, bottom - top);
  }
  if (mask != nullptr) pixman_image_unref(mask);
}

namespace {

pixman_image_t* AlphaMask(std::uint8_t alpha) {
  if (alpha == 255) return nullptr;
  const pixman_color_t c{0, 0, 0, static_cast<std::uint16_t>(alpha * 257)};
  return pixman_image_create_solid_fill(&c);
}

}  // namespace

namespace {

// Rows of the target composited together when a turned picture is drawn as it is turned:
// each band covers only the columns the turned picture's shown pixels reach in it.
constexpr int kTurnBand = 16;

struct Point {
  double x;
  double y;
};

// The columns [left, right] a convex polygon reaches between rows y0 and y1; false when it
// does not reach them.
bool SpanBetween(const Point (&quad)[4], double y0, double y1, double& left, double& right) {
  left = 1e30;
  right = -1e30;
  auto take = [&](double x) {
    left = std::min(left, x);
    right = std::max(right, x);
  };
  // In a convex shape the outermost columns of a band lie either at a corner inside it or where an
  // edge crosses its first or last row, so only those points are tried.
  for (int i = 0; i < 4; ++i) {
    const Point a = quad[i];
    const Point b = quad[(i + 1) % 4];
    if (a.y >= y0 && a.y <= y1) take(a.x);
    for (const double y : {y0, y1}) {
      // The strict comparisons leave out level edges, so the divisor is never zero. An edge from
      // (0, 0) to (10, 20) crosses y = 16 at x = 10 * 16 / 20 = 8.
      if ((a.y < y && b.y > y) || (a.y > y && b.y < y)) take(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
    }
  }
  return left <= right;
}

}  // namespace

// Scales and turns the picture about its pivot while drawing it. `mirror` says whether the flips
// are still to be applied; it is false for a picture that already carries them.
void SoftwareCompositor::DrawTransformed(const Picture& picture, const Placement& p, bool mirror) {
  const int halfDegrees = HalfDegrees(p.degrees);
  const TurnedBounds b = TurnAround(picture.width, picture.height, p, halfDegrees, mirror);
  pixman_image_set_transform(picture.image, &b.transform);
  pixman_image_set_filter(picture.image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
  pixman_image_set_repeat(picture.image, PIXMAN_REPEAT_NONE);
  pixman_image_t* mask = AlphaMask(ChannelByte(p.tint.a));
  const int originX = PivotPixel(p.rect.x, p.pivot.x) + b.x0;
  const int originY = PivotPixel(p.rect.y, p.pivot.y) + b.y0;
  // The picture's shown pixels (not its clear rows and columns), one pixel wider on each
  // side for the filter, turned into the drawn bounds: only that quad is composited.
  int shownX0 = picture.width;
  int shownX1 = 0;
  int shownY0 = picture.height;
  int shownY1 = 0;
  for (const RowRun& run : picture.rows) {
    if (run.coverage == Coverage::Clear) continue;
    shownX0 = std::min(shownX0, run.left);
    shownX1 = std::max(shownX1, run.right);
    shownY0 = std::min(shownY0, run.top);
    shownY1 = std::max(shownY1, run.bottom);
  }
  if (shownX1 > shownX0 && shownY1 > shownY0) {
    const double radians = halfDegrees * 0.5 * std::numbers::pi / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const double toRectX = static_cast<double>(p.rect.w) / picture.width;
    const double toRectY = static_cast<double>(p.rect.h) / picture.height;
    Point quad[4];
    const double us[2] = {shownX0 - 1.0, shownX1 + 1.0};
    const double vs[2] = {shownY0 - 1.0, shownY1 + 1.0};
    // The corners go round the rectangle (top left, top right, bottom right, bottom left), because
    // SpanBetween takes neighbours in the array as the ends of an edge.
    for (int k = 0; k < 4; ++k) {
      double u = us[k == 1 || k == 2 ? 1 : 0];
      double v = vs[k >= 2 ? 1 : 0];
      if (mirror && p.flipX) u = picture.width - u;
      if (mirror && p.flipY) v = picture.height - v;
      // Into the drawn rectangle, from the pivot, turned as TurnAround turns the corners.
      const double qx = u * toRectX - static_cast<double>(p.pivot.x);
      const double qy = v * toRectY - static_cast<double>(p.pivot.y);
      // With y pointing down this turns anticlockwise on screen: at 90 degrees the offset (1, 0)
      // becomes (0, -1), straight up. Subtracting b.x0 and b.y0 makes the corner relative to the
      // drawn bounds.
      quad[k] = {c * qx + s * qy - b.x0, -s * qx + c * qy - b.y0};
    }
    // A slanted picture leaves much of its bounding box empty, so each band composites only its
    // own columns. Bounds 40 rows high give bands of 16, 16 and 8 rows.
    for (int y = 0; y < b.height; y += kTurnBand) {
      const int rows = std::min(kTurnBand, b.height - y);
      double left = 0.0;
      double right = 0.0;
      if (!SpanBetween(quad, y, y + rows, left, right)) continue;
      const int x0 = std::clamp(static_cast<int>(std::floor(left)) - 1, 0, b.width);
      const int x1 = std::clamp(static_cast<int>(std::ceil(right)) + 1, 0, b.width);
      if (x1 <= x0) continue;
      Note(PixelTally::kBlended, originX + x0, originY + y, originX + x1, originY + y + rows);
      pixman_image_composite32(PIXMAN_OP_OVER, picture.image, mask, targetImage_, x0, y, 0, 0, originX + x0,
                               originY + y, x1 - x0, rows);
    }
  }
  if (mask != nullptr) pixman_image_unref(mask);
  pixman_image_set_transform(picture.image, nullptr);
}

void SoftwareCompositor::DrawScaled(const Picture& source, int left, int top, int width, int height,
                                    const Placement& p) {
  const pixman_transform_t transform = ScaleTransform(source.width, source.height, width, height, p);
  pixman_image_set_transform(source.image, &transform);
  pixman_image_set_filter(source.image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
  // Samples past the edge repeat the border pixel; otherwise the filter would mix in transparency
  // and the picture's edges would fade. Turned draws want that fading, so the mode is put back
  // below.
  pixman_image_set_repeat(source.image, PIXMAN_REPEAT_PAD);
  pixman_image_t* mask = AlphaMask(ChannelByte(p.tint.a));
  Note(PixelTally::kBlended, left, top, left + width, top + height);
  pixman_image_composite32(PIXMAN_OP_OVER, source.image, mask, targetImage_, 0, 0, 0, 0, left, top, width,
                           height);
  if (mask != nullptr) pixman_image_unref(mask);
  pixman_image_set_transform(source.image, nullptr);
  pixman_image_set_repeat(source.image, PIXMAN_REPEAT_NONE);
}

// Draws a picture the cache holds already turned, with no resampling here. False means that the
// cache gave none and nothing was drawn; Draw then turns the picture through DrawTransformed.
bool SoftwareCompositor::DrawTurned(const Picture& picture, const Placement& p) {
  const CopyCache::Found turned = cache_.TurnedOf(picture, p);
  if (turned.picture == nullptr) return false;
  DrawUpright(*turned.picture, PivotPixel(p.rect.x, p.pivot.x) + turned.x,
              PivotPixel(p.rect.y, p.pivot.y) + turned.y, ChannelByte(p.tint.a));
  return true;
}

// False means that nothing was drawn: the target or the rectangle is unusable, or a picture could
// not be had. True can also mean that there was nothing to show.
bool SoftwareCompositor::Draw(const Image& image, const Placement& p) {
  if (!valid() || !(p.rect.w > 0.0f && p.rect.h > 0.0f)) return false;
  const Picture* source = cache_.SourceOf(image);
  if (source == nullptr) return false;
  // A very thin rectangle still gets one pixel: a width of 0.3 rounds to 0 and is raised to 1.
  const int width = std::max(1, static_cast<int>(std::lround(p.rect.w)));
  const int height = std::max(1, static_cast<int>(std::lround(p.rect.h)));
  const int left = static_cast<int>(std::lround(p.rect.x));
  const int top = static_cast<int>(std::lround(p.rect.y));
  if (DrawUniform(*source, left, top, width, height, p)) return true;
  if (DrawRowsOfOneColour(image, *source, left, top, width, height, p)) return true;
  const CopyCache::Found copy = cache_.CopyOf(image, *source, width, height, left, top, p);
  const bool upright = HalfDegrees(p.degrees) % 720 == 0;
  if (copy.picture != nullptr) {
    if (upright) {
      DrawUpright(*copy.picture, left + copy.x, top + copy.y, ChannelByte(p.tint.a));
      return true;
    }
    // A copy may hold only a window of the scaled picture. Upright, that is drawn at its offset,
    // but a turn needs the whole picture, so a partial copy falls through to the routes below.
    if (copy.picture->width == width && copy.picture->height == height) {
      // The copy already carries the mirroring and colour: only turn it.
      if (!DrawTurned(*copy.picture, p)) DrawTransformed(*copy.picture, p, false);
      return true;
    }
  }
  // No copy (yet): the source, tinted and cut to its part when it is drawn so, scaled or
  // turned as drawn; only its shown pixels are touched. Upright, that is exactly what a copy
  // holds; a turned picture without a copy is turned from a copy made for this frame alone,
  // the way a kept copy is turned, so that it does not change once its copy is kept.
  const Picture* from = cache_.VariantOf(image, *source, p);
  if (from == nullptr) return false;
  // The variant already has the tint and the part in it, so both are reset lest they be applied
  // twice. The flips stay, and so does the alpha, which goes into the mask.
  Placement plain = p;
  plain.tint = {1.0f, 1.0f, 1.0f, p.tint.a};
  plain.source = {};
  const bool huge =
      static_cast<std::size_t>(width) * static_cast<std::size_t>(height) > CopyCache::kMaxWholeCopyPixels;
  if (huge) {
    DrawTransformed(*from, plain, true);
    return true;
  }
  if (upright) {
    DrawScaled(*from, left, top, width, height, plain);
    return true;
  }
  const PicturePtr once = ScaledCopy(*from, width, height, {0, 0, width, height}, plain);
  if (!once) return false;
  DrawTransformed(*once, p, false);
  return true;
}

void SoftwareCompositor::Fill(SDL_Rect rect, Color color) {
  if (!valid() || rect.w <= 0 || rect.h <= 0) return;
  const std::uint32_t a = ChannelByte(color.a);
  if (a == 0) return;
  // pixman's colours are premultiplied, 16 bits a channel.
  auto channel = [a](float v) { return static_cast<std::uint16_t>(ChannelByte(v) * a / 255u * 257u); };
  const pixman_color_t c{channel(color.r), channel(color.g), channel(color.b),
                         static_cast<std::uint16_t>(a * 257u)};
  // Clipped before the narrowing below: the box holds 16-bit numbers, and coordinates far off the
  // target would wrap round.
  const int x0 = std::max(rect.x, 0);
  const int y0 = std::max(rect.y, 0);
  const int x1 = std::min(rect.x + rect.w, target_->w);
  const int y1 = std::min(rect.y + rect.h, target_->h);
  if (x1 <= x0 || y1 <= y0) return;
  const pixman_rectangle16_t box{static_cast<std::int16_t>(x0), static_cast<std::int16_t>(y0),
                                 static_cast<std::uint16_t>(x1 - x0), static_cast<std::uint16_t>(y1 - y0)};
  Note(a == 255 ? PixelTally::kFilled : PixelTally::kFillBlended, x0, y0, x1, y1);
  pixman_image_fill_rectangles(a == 255 ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, targetImage_, &c, 1, &box);
}

namespace {

// The colour of a uniform picture's pixel once tinted, as a copy would hold it.
std::uint32_t TintedPixel(std::uint32_t px, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  const std::uint32_t pr = ((px >> 16) & 0xffu) * r / 255u;
  const std::uint32_t pg = ((px >> 8) & 0xffu) * g / 255u;
  const std::uint32_t pb = (px & 0xffu) * b / 255u;
  return (px & 0xff000000u) | (pr << 16) | (pg << 8) | pb;
}

}  // namespace

// One colour looks the same however it is scaled, cropped or flipped, so the part and the flips
// are not looked at. True with nothing filled (a clear pixel, or off the target) ends Draw early;
// false sends it on to its other routes.
bool SoftwareCompositor::DrawUniform(const Picture& source, int left, int top, int width, int height,
                                     const Placement& p) {
  if (!source.uniform || source.pixels.empty() || ChannelByte(p.tint.a) < 255 ||
      HalfDegrees(p.degrees) % 720 != 0)
    return false;
  const std::uint32_t px =
      TintedPixel(source.pixels[0], ChannelByte(p.tint.r), ChannelByte(p.tint.g), ChannelByte(p.tint.b));
  const std::uint32_t a = px >> 24;
  if (a == 0) return true;
  const int x0 = std::max(left, 0);
  const int y0 = std::max(top, 0);
  const int x1 = std::min(left + width, target_->w);
  const int y1 = std::min(top + height, target_->h);
  if (x1 <= x0 || y1 <= y0) return true;
  // pixman's colours are premultiplied, 16 bits a channel.
  auto wide = [](std::uint32_t v) { return static_cast<std::uint16_t>(v * 257u); };
  const pixman_color_t c{wide((px >> 16) & 0xffu), wide((px >> 8) & 0xffu), wide(px & 0xffu), wide(a)};
  const pixman_rectangle16_t box{static_cast<std::int16_t>(x0), static_cast<std::int16_t>(y0),
                                 static_cast<std::uint16_t>(x1 - x0), static_cast<std::uint16_t>(y1 - y0)};
  Note(a == 255 ? PixelTally::kFilled : PixelTally::kFillBlended, x0, y0, x1, y1);
  pixman_image_fill_rectangles(a == 255 ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, targetImage_, &c, 1, &box);
  return true;
}

// Writes each target row as one run of a single colour, without compositing. The picture must be
// opaque and upright, because the fill overwrites what lies beneath.
bool SoftwareCompositor::DrawRowsOfOneColour(const Image& image, const Picture& source, int left, int top,
                                             int width, int height, const Placement& p) {
  if (!source.rowsOfOneColour || !Opaque(source) || ChannelByte(p.tint.a) < 255 ||
      HalfDegrees(p.degrees) % 720 != 0)
    return false;
  const int x0 = std::max(left, 0);
  const int y0 = std::max(top, 0);
  const int x1 = std::min(left + width, target_->w);
  const int y1 = std::min(top + height, target_->h);
  if (x1 <= x0 || y1 <= y0) return true;
  const Picture* from = cache_.VariantOf(image, source, p);
  if (from == nullptr || !from->rowsOfOneColour) return false;
  // One column of the scaled picture, sampled exactly where its copy would be: every column
  // of that copy holds the same colours.
  Placement plain = p;
  plain.tint = Color::White();
  plain.source = {};
  // Only rows on the target are made: with top -5, height 50 and a target 40 rows high, the column
  // starts at row 5 of the scaled picture and has 40 pixels.
  const PicturePtr column = ScaledCopy(*from, width, height, {x0 - left, y0 - top, 1, y1 - y0}, plain);
  if (!column) return false;
  pixman_region32_t area;
  pixman_region32_init_rect(&area, x0, y0, static_cast<unsigned>(x1 - x0), static_cast<unsigned>(y1 - y0));
  // The writes below bypass pixman and with it the clip set on the target image, so the region is
  // applied by hand.
  if (visible_ != nullptr) pixman_region32_intersect(&area, &area, const_cast<pixman_region32_t*>(visible_));
  int count = 0;
  const pixman_box32_t* boxes = pixman_region32_rectangles(&area, &count);
  auto* pixels = static_cast<std::uint8_t*>(target_->pixels);
  for (int i = 0; i < count; ++i) {
    const pixman_box32_t& box = boxes[i];
    if (tally_ != nullptr)
      tally_->AddPixels(PixelTally::kFilled, static_cast<std::uint64_t>(box.x2 - box.x1) *
                                                 static_cast<std::uint64_t>(box.y2 - box.y1));
    for (int y = box.y1; y < box.y2; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * target_->pitch);
      std::fill(row + box.x1, row + box.x2, column->pixels[static_cast<std::size_t>(y - y0)]);
    }
  }
  pixman_region32_fini(&area);
  return true;
}

// Call this before a new round of Cover calls. Partial copies are remembered by address, and one
// left from an earlier round would be passed over as already used.
void SoftwareCompositor::BeginCover() {
  coverWindows_.clear();
}

// Foretells, without drawing, which target rectangles Draw will leave opaque, by following its
// choice of route. In doubt it adds nothing: a missed rectangle only costs some drawing, while a
// wrong one would leave a hole in the frame.
void SoftwareCompositor::Cover(const Image& image, const Placement& p, std::vector<SDL_Rect>& opaque) {
  if (!valid() || !(p.rect.w > 0.0f && p.rect.h > 0.0f) || ChannelByte(p.tint.a) < 255) return;
  if (HalfDegrees(p.degrees) % 720 != 0) return;
  const Picture* source = cache_.KnownSource(image);
  if (source == nullptr) return;
  const int width = std::max(1, static_cast<int>(std::lround(p.rect.w)));
  const int height = std::max(1, static_cast<int>(std::lround(p.rect.h)));
  const int left = static_cast<int>(std::lround(p.rect.x));
  const int top = static_cast<int>(std::lround(p.rect.y));
  // The picture Draw would copy from, found the way CopyOf finds it.
  const std::uint8_t r = ChannelByte(p.tint.r);
  const std::uint8_t g = ChannelByte(p.tint.g);
  const std::uint8_t b = ChannelByte(p.tint.b);
  const SDL_Rect part = PartOf(*source, p.source);
  const bool whole = part.x == 0 && part.y == 0 && part.w == source->width && part.h == source->height;
  const bool plain = whole && !p.flipX && !p.flipY && r == 255 && g == 255 && b == 255;
  const Picture* picture = nullptr;
  int x = left;
  int y = top;
  if (source->uniform) {
    // Drawn as the rectangle it fills (DrawUniform).
    if ((TintedPixel(source->pixels[0], r, g, b) >> 24) == 0xffu)
      opaque.push_back({left, top, width, height});
    return;
  }
  if (source->rowsOfOneColour && Opaque(*source)) {
    // Filled row by row, whole (DrawRowsOfOneColour).
    opaque.push_back({left, top, width, height});
    return;
  }
  if (plain && width == source->width && height == source->height) {
    picture = source;
  } else {
    const CopyCache::Copy* kept = cache_.KeptCopy(CopyCache::KeyOf(image, *source, width, height, p));
    if (kept == nullptr) return;
    const CopyCache::Copy& copy = *kept;
    const Picture& held = *copy.picture;
    // A copy of only part of the picture covers nothing where it is not (and may move).
    if (held.width != width || held.height != height) {
      // A partial copy counts for one placement a round. A second placement of the same copy may
      // need another window of it, so the first window cannot be relied on for both.
      if (std::find(coverWindows_.begin(), coverWindows_.end(), &copy) != coverWindows_.end()) return;
      coverWindows_.push_back(&copy);
      // The part of the scaled picture that lies on the target, in the picture's own pixels. With
      // left -100, width 1000 and a target 320 wide, that is columns 100 to 420, and the copy must
      // hold them all to count.
      const int showX0 = std::clamp(-left, 0, width);
      const int showY0 = std::clamp(-top, 0, height);
      const int showX1 = std::clamp(target_->w - left, 0, width);
      const int showY1 = std::clamp(target_->h - top, 0, height);
      if (showX0 < copy.x || showY0 < copy.y || showX1 > copy.x + held.width || showY1 > copy.y + held.height)
        return;
    }
    picture = &held;
    x = left + copy.x;
    y = top + copy.y;
  }
  for (const RowRun& run : picture->rows) {
    if (run.coverage == Coverage::Opaque)
      opaque.push_back({x + run.left, y + run.top, run.right - run.left, run.bottom - run.top});
  }
}

// Sets the clip for pixman and keeps the pointer for the row fills, which read the region
// themselves. The region must therefore stay alive while it is set; null lifts the limit.
void SoftwareCompositor::SetVisible(const pixman_region32_t* visible) {
  if (!valid()) return;
  visible_ = visible;
  pixman_image_set_clip_region32(targetImage_, const_cast<pixman_region32_t*>(visible));
}

void SoftwareCompositor::FillTriangles(const std::vector<SDL_Vertex>& vertices,
                                       const std::vector<int>& indices) {
  // pixelsFilled is a running total, so the difference is this call's share: 500 before and 740
  // after adds 240.
  const std::uint64_t before = triangles_.pixelsFilled();
  triangles_.Fill(vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                  static_cast<int>(indices.size()));
  if (tally_ != nullptr) tally_->AddPixels(PixelTally::kBlended, triangles_.pixelsFilled() - before);
}

void SoftwareCompositor::EndFrame() {
  cache_.EndFrame();
}

// Empties the cache but leaves the target image alone, so drawing can go on afterwards.
void SoftwareCompositor::Clear() {
  cache_.Clear();
}

std::size_t SoftwareCompositor::copyCount() const {
  return cache_.copyCount();
}

}  // namespace engine
