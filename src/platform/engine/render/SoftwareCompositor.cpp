#include "platform/engine/render/SoftwareCompositor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/render/ColorBytes.h"

namespace engine {

namespace {

// A 2D affine map as a 3 x 3 matrix (the last row 0 0 1), composed left to right.
struct Affine {
  double m[2][3] = {{1, 0, 0}, {0, 1, 0}};

  // This map followed by `next`.
  Affine Then(const Affine& next) const {
    Affine r;
    for (int i = 0; i < 2; ++i) {
      for (int j = 0; j < 3; ++j) {
        r.m[i][j] = next.m[i][0] * m[0][j] + next.m[i][1] * m[1][j] + (j == 2 ? next.m[i][2] : 0.0);
      }
    }
    return r;
  }
  static Affine Translate(double x, double y) {
    Affine a;
    a.m[0][2] = x;
    a.m[1][2] = y;
    return a;
  }
  static Affine Scale(double x, double y) {
    Affine a;
    a.m[0][0] = x;
    a.m[1][1] = y;
    return a;
  }
  static Affine Rotate(double c, double s) {
    Affine a;
    a.m[0][0] = c;
    a.m[0][1] = -s;
    a.m[1][0] = s;
    a.m[1][1] = c;
    return a;
  }
  pixman_transform_t ToPixman() const {
    pixman_f_transform_t f{};
    for (int i = 0; i < 2; ++i) {
      for (int j = 0; j < 3; ++j) f.m[i][j] = m[i][j];
    }
    f.m[2][0] = 0;
    f.m[2][1] = 0;
    f.m[2][2] = 1;
    pixman_transform_t t;
    pixman_transform_from_pixman_f_transform(&t, &f);
    return t;
  }
};

std::uint32_t Premultiplied(const std::uint8_t* rgba) {
  const std::uint32_t a = rgba[3];
  auto mul = [a](std::uint32_t c) { return (c * a + 127) / 255; };
  return (a << 24) | (mul(rgba[0]) << 16) | (mul(rgba[1]) << 8) | mul(rgba[2]);
}

// Mirroring in the lowest two bits, the colour's red, green and blue bytes above.
std::uint32_t Variant(bool flipX, bool flipY, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return (flipX ? 1u : 0u) | (flipY ? 2u : 0u) | (static_cast<std::uint32_t>(r) << 8) |
         (static_cast<std::uint32_t>(g) << 16) | (static_cast<std::uint32_t>(b) << 24);
}

// A picture drawn at width x height: from a pixel of the drawn rectangle back to the
// picture's (`pictureW` x `pictureH`), undoing the mirroring, then the scale.
template <typename Placement>
Affine ScaleMap(int pictureW, int pictureH, int width, int height, const Placement& p) {
  Affine map;
  if (p.flipX) map = map.Then(Affine::Scale(-1, 1)).Then(Affine::Translate(width, 0));
  if (p.flipY) map = map.Then(Affine::Scale(1, -1)).Then(Affine::Translate(0, height));
  return map.Then(
      Affine::Scale(static_cast<double>(pictureW) / width, static_cast<double>(pictureH) / height));
}

}  // namespace

SoftwareCompositor::SoftwareCompositor(SDL_Surface* target) {
  if (target == nullptr || target->format->format != SDL_PIXELFORMAT_ARGB8888) return;
  targetImage_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, target->w, target->h,
                                          static_cast<std::uint32_t*>(target->pixels), target->pitch);
  if (targetImage_ != nullptr) target_ = target;
  triangles_ = TriangleRasterizer(target_);
}

SoftwareCompositor::~SoftwareCompositor() {
  Clear();
  if (targetImage_ != nullptr) pixman_image_unref(targetImage_);
}

SoftwareCompositor::PicturePtr SoftwareCompositor::NewPicture(int width, int height) {
  PicturePtr picture(new Picture, &FreePicture);
  picture->width = width;
  picture->height = height;
  picture->pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
  picture->image = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, picture->pixels.data(),
                                            width * static_cast<int>(sizeof(std::uint32_t)));
  if (picture->image == nullptr) return PicturePtr(nullptr, nullptr);
  return picture;
}

void SoftwareCompositor::FreePicture(Picture* picture) {
  if (picture->image != nullptr) pixman_image_unref(picture->image);
  delete picture;
}

void SoftwareCompositor::ClassifyRows(Picture& picture) {
  picture.rows.clear();
  for (int y = 0; y < picture.height; ++y) {
    const std::uint32_t* row = &picture.pixels[static_cast<std::size_t>(y) * picture.width];
    // Every pixel's alpha together first (a loop the compiler turns into SIMD code), the
    // ends of a mixed row's shown pixels only then.
    std::uint32_t all = 0xffffffffu;
    std::uint32_t any = 0;
    for (int x = 0; x < picture.width; ++x) {
      all &= row[x];
      any |= row[x];
    }
    int left = 0;
    int right = picture.width;
    Coverage c = Coverage::Mixed;
    if ((any >> 24) == 0) {
      c = Coverage::Clear;
      right = 0;
    } else if ((all >> 24) == 0xffu) {
      c = Coverage::Opaque;
    } else {
      while ((row[left] >> 24) == 0) ++left;
      while ((row[right - 1] >> 24) == 0) --right;
    }
    if (!picture.rows.empty() && picture.rows.back().coverage == c) {
      RowRun& run = picture.rows.back();
      run.bottom = y + 1;
      run.left = std::min(run.left, left);
      run.right = std::max(run.right, right);
    } else {
      picture.rows.push_back({y, y + 1, left, right, c});
    }
  }
}

const SoftwareCompositor::Picture* SoftwareCompositor::SourceOf(const Image& image) {
  if (image.empty() || image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4)
    return nullptr;
  Source& source = sources_[&image];
  source.lastUsed = frame_;
  const std::uint32_t fingerprint = engine::Fingerprint(image);
  if (source.picture && source.width == image.width && source.height == image.height &&
      source.fingerprint == fingerprint)
    return source.picture.get();
  // New, or another picture at a freed image's address: its old copies go too.
  DropCopiesOf(&image);
  if (source.picture) DropTurnedOf(source.picture.get());
  source.width = image.width;
  source.height = image.height;
  source.fingerprint = fingerprint;
  source.picture = NewPicture(image.width, image.height);
  if (!source.picture) return nullptr;
  std::vector<std::uint32_t>& pixels = source.picture->pixels;
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = Premultiplied(&image.rgba[i * 4]);
  source.picture->uniform =
      std::all_of(pixels.begin(), pixels.end(), [&](std::uint32_t v) { return v == pixels[0]; });
  ClassifyRows(*source.picture);
  return source.picture.get();
}

SDL_Rect SoftwareCompositor::PartOf(const Picture& source, SDL_Rect part) {
  if (part.w <= 0 || part.h <= 0) return {0, 0, source.width, source.height};
  const int x0 = std::clamp(part.x, 0, source.width - 1);
  const int y0 = std::clamp(part.y, 0, source.height - 1);
  const int x1 = std::clamp(part.x + part.w, x0 + 1, source.width);
  const int y1 = std::clamp(part.y + part.h, y0 + 1, source.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

SoftwareCompositor::PicturePtr SoftwareCompositor::MakeCopy(const Picture& source, int width, int height,
                                                            SDL_Rect window, const Placement& p) const {
  PicturePtr made = NewPicture(window.w, window.h);
  if (!made) return made;
  const std::uint8_t r = ChannelByte(p.tint.r);
  const std::uint8_t g = ChannelByte(p.tint.g);
  const std::uint8_t b = ChannelByte(p.tint.b);
  // The part drawn, as an image of its own over the source's pixels, so scaling samples
  // none of its neighbours.
  const SDL_Rect part = PartOf(source, p.source);
  pixman_image_t* from = pixman_image_create_bits(
      PIXMAN_a8r8g8b8, part.w, part.h,
      const_cast<std::uint32_t*>(&source.pixels[static_cast<std::size_t>(part.y) * source.width + part.x]),
      source.width * static_cast<int>(sizeof(std::uint32_t)));
  if (from == nullptr) return PicturePtr(nullptr, nullptr);
  const Affine map = Affine::Translate(window.x, window.y).Then(ScaleMap(part.w, part.h, width, height, p));
  const pixman_transform_t transform = map.ToPixman();
  pixman_image_set_transform(from, &transform);
  const bool scaled = width != part.w || height != part.h;
  pixman_image_set_filter(from, scaled ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr, 0);
  pixman_image_set_repeat(from, PIXMAN_REPEAT_PAD);
  pixman_image_composite32(PIXMAN_OP_SRC, from, nullptr, made->image, 0, 0, 0, 0, 0, 0, window.w, window.h);
  pixman_image_unref(from);
  if (r != 255 || g != 255 || b != 255) {
    // The colour multiplies red, green and blue (premultiplied, so they stay within alpha).
    for (std::uint32_t& px : made->pixels) {
      const std::uint32_t pr = ((px >> 16) & 0xffu) * r / 255u;
      const std::uint32_t pg = ((px >> 8) & 0xffu) * g / 255u;
      const std::uint32_t pb = (px & 0xffu) * b / 255u;
      px = (px & 0xff000000u) | (pr << 16) | (pg << 8) | pb;
    }
  }
  ClassifyRows(*made);
  return made;
}

SoftwareCompositor::Found SoftwareCompositor::CopyOf(const Image& image, const Picture& source, int width,
                                                     int height, int left, int top, const Placement& p) {
  const std::uint8_t r = ChannelByte(p.tint.r);
  const std::uint8_t g = ChannelByte(p.tint.g);
  const std::uint8_t b = ChannelByte(p.tint.b);
  const SDL_Rect part = PartOf(source, p.source);
  const bool whole = part.x == 0 && part.y == 0 && part.w == source.width && part.h == source.height;
  const bool plain = whole && !p.flipX && !p.flipY && r == 255 && g == 255 && b == 255;
  if (plain && width == source.width && height == source.height) return {&source, 0, 0};
  const CopyKey key{&image, width,  height, Variant(p.flipX, p.flipY, r, g, b),
                    part.x, part.y, part.w, part.h};
  auto it = copies_.find(key);
  if (it == copies_.end()) {
    // Seen at this size for the first time: noted, drawn from the source. A size that
    // changes every frame (a scale tween) would make a copy per frame for nothing. The
    // first frame of a scene, which carries the scene's loading anyway, makes them at once.
    it = copies_.emplace(key, Copy{PicturePtr(nullptr, nullptr), frame_, 0, 0}).first;
    if (!firstFrame_) return {};
  }
  Copy& copy = it->second;
  const bool again = copy.lastUsed + 1 == frame_ || firstFrame_;
  const bool current = copy.lastUsed == frame_;
  copy.lastUsed = frame_;
  // The part of the whole scaled picture that shows on the target.
  const int showX0 = std::clamp(-left, 0, width);
  const int showY0 = std::clamp(-top, 0, height);
  const int showX1 = std::clamp(target_->w - left, 0, width);
  const int showY1 = std::clamp(target_->h - top, 0, height);
  if (copy.picture) {
    const Picture& held = *copy.picture;
    if (showX0 >= copy.x && showY0 >= copy.y && showX1 <= copy.x + held.width &&
        showY1 <= copy.y + held.height)
      return {&held, copy.x, copy.y};
    if (current) return {};  // drawn twice this frame far apart: no copy chasing both
  } else if (!again) {
    return {};
  }
  const std::size_t all = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  SDL_Rect window{0, 0, width, height};
  if (all > kMaxWholeCopyPixels) {
    const int marginX = static_cast<int>(static_cast<float>(target_->w) * kWindowMargin);
    const int marginY = static_cast<int>(static_cast<float>(target_->h) * kWindowMargin);
    const int x0 = std::max(showX0 - marginX, 0);
    const int y0 = std::max(showY0 - marginY, 0);
    window = {x0, y0, std::min(showX1 + marginX, width) - x0, std::min(showY1 + marginY, height) - y0};
    if (window.w <= 0 || window.h <= 0) return {};
  }
  const std::size_t pixels = static_cast<std::size_t>(window.w) * static_cast<std::size_t>(window.h);
  const std::size_t held =
      copy.picture ? static_cast<std::size_t>(copy.picture->width) * copy.picture->height : 0;
  if (pixels > kMaxWholeCopyPixels * 2 || copyPixels_ - held + pixels > kMaxCopyPixels) return {};
  PicturePtr made = MakeCopy(source, width, height, window, p);
  if (!made) return {};
  copyPixels_ = copyPixels_ - held + pixels;
  if (copy.picture) DropTurnedOf(copy.picture.get());
  copy.picture = std::move(made);
  copy.x = window.x;
  copy.y = window.y;
  return {copy.picture.get(), copy.x, copy.y};
}

void SoftwareCompositor::DrawUpright(const Picture& picture, int x, int y, std::uint8_t alpha) {
  pixman_image_t* mask = nullptr;
  if (alpha < 255) {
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
    pixman_image_composite32(opaque ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, picture.image, mask, targetImage_,
                             run.left, srcTop, 0, 0, x + run.left, top, run.right - run.left, bottom - top);
  }
  if (mask != nullptr) pixman_image_unref(mask);
}

namespace {

// A picture turned around its pivot, measured in whole pixels from the pixel corner nearest
// the pivot: its bounds, and the map from those pixels back to the picture's.
struct TurnedBounds {
  pixman_transform_t transform;
  int x0;
  int y0;
  int width;
  int height;
};

TurnedBounds TurnAround(int pictureW, int pictureH, const SoftwareCompositor::Placement& p, int halfDegrees,
                        bool mirror) {
  const double radians = halfDegrees * 0.5 * std::numbers::pi / 180.0;
  const double c = std::cos(radians);
  const double s = std::sin(radians);
  double minX = 1e30, minY = 1e30, maxX = -1e30, maxY = -1e30;
  const double w = static_cast<double>(p.rect.w);
  const double h = static_cast<double>(p.rect.h);
  const double corners[4][2] = {{0, 0}, {w, 0}, {0, h}, {w, h}};
  for (const auto& k : corners) {
    // The picture turns counter-clockwise on a y-down screen.
    const double qx = k[0] - static_cast<double>(p.pivot.x);
    const double qy = k[1] - static_cast<double>(p.pivot.y);
    minX = std::min(minX, c * qx + s * qy);
    maxX = std::max(maxX, c * qx + s * qy);
    minY = std::min(minY, -s * qx + c * qy);
    maxY = std::max(maxY, -s * qx + c * qy);
  }
  TurnedBounds b{};
  b.x0 = static_cast<int>(std::floor(minX)) - 1;
  b.y0 = static_cast<int>(std::floor(minY)) - 1;
  b.width = static_cast<int>(std::ceil(maxX)) + 1 - b.x0;
  b.height = static_cast<int>(std::ceil(maxY)) + 1 - b.y0;
  // From the pivot, turn back, into the rectangle, to picture pixels, undo the mirroring.
  Affine map = Affine::Translate(b.x0, b.y0)
                   .Then(Affine::Rotate(c, s))
                   .Then(Affine::Translate(static_cast<double>(p.pivot.x), static_cast<double>(p.pivot.y)))
                   .Then(Affine::Scale(pictureW / w, pictureH / h));
  if (mirror && p.flipX) map = map.Then(Affine::Scale(-1, 1)).Then(Affine::Translate(pictureW, 0));
  if (mirror && p.flipY) map = map.Then(Affine::Scale(1, -1)).Then(Affine::Translate(0, pictureH));
  b.transform = map.ToPixman();
  return b;
}

int HalfDegrees(float degrees) {
  return static_cast<int>(std::lround(std::remainder(degrees, 360.0f) * 2.0f));
}

// The pixel corner nearest the pivot, which a turned picture is placed by.
int PivotPixel(float corner, float pivot) {
  return static_cast<int>(std::lround(static_cast<double>(corner) + static_cast<double>(pivot)));
}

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
  for (int i = 0; i < 4; ++i) {
    const Point a = quad[i];
    const Point b = quad[(i + 1) % 4];
    if (a.y >= y0 && a.y <= y1) take(a.x);
    for (const double y : {y0, y1}) {
      if ((a.y < y && b.y > y) || (a.y > y && b.y < y)) take(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
    }
  }
  return left <= right;
}

}  // namespace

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
    for (int k = 0; k < 4; ++k) {
      double u = us[k == 1 || k == 2 ? 1 : 0];
      double v = vs[k >= 2 ? 1 : 0];
      if (mirror && p.flipX) u = picture.width - u;
      if (mirror && p.flipY) v = picture.height - v;
      // Into the drawn rectangle, from the pivot, turned as TurnAround turns the corners.
      const double qx = u * toRectX - static_cast<double>(p.pivot.x);
      const double qy = v * toRectY - static_cast<double>(p.pivot.y);
      quad[k] = {c * qx + s * qy - b.x0, -s * qx + c * qy - b.y0};
    }
    for (int y = 0; y < b.height; y += kTurnBand) {
      const int rows = std::min(kTurnBand, b.height - y);
      double left = 0.0;
      double right = 0.0;
      if (!SpanBetween(quad, y, y + rows, left, right)) continue;
      const int x0 = std::clamp(static_cast<int>(std::floor(left)) - 1, 0, b.width);
      const int x1 = std::clamp(static_cast<int>(std::ceil(right)) + 1, 0, b.width);
      if (x1 <= x0) continue;
      pixman_image_composite32(PIXMAN_OP_OVER, picture.image, mask, targetImage_, x0, y, 0, 0, originX + x0,
                               originY + y, x1 - x0, rows);
    }
  }
  if (mask != nullptr) pixman_image_unref(mask);
  pixman_image_set_transform(picture.image, nullptr);
}

void SoftwareCompositor::DrawScaled(const Picture& source, int left, int top, int width, int height,
                                    const Placement& p) {
  const Affine map = ScaleMap(source.width, source.height, width, height, p);
  const pixman_transform_t transform = map.ToPixman();
  pixman_image_set_transform(source.image, &transform);
  pixman_image_set_filter(source.image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
  pixman_image_set_repeat(source.image, PIXMAN_REPEAT_PAD);
  pixman_image_t* mask = AlphaMask(ChannelByte(p.tint.a));
  pixman_image_composite32(PIXMAN_OP_OVER, source.image, mask, targetImage_, 0, 0, 0, 0, left, top, width,
                           height);
  if (mask != nullptr) pixman_image_unref(mask);
  pixman_image_set_transform(source.image, nullptr);
  pixman_image_set_repeat(source.image, PIXMAN_REPEAT_NONE);
}

bool SoftwareCompositor::DrawTurned(const Picture& picture, const Placement& p) {
  const int halfDegrees = HalfDegrees(p.degrees);
  const TurnKey key{&picture, halfDegrees, static_cast<int>(std::lround(p.pivot.x * 16.0f)),
                    static_cast<int>(std::lround(p.pivot.y * 16.0f))};
  auto it = turned_.find(key);
  if (it == turned_.end()) {
    // Asked for the first time: noted, turned as drawn. Only a turn drawn again (a sprite
    // turning back and forth, or several turned alike) pays for a copy.
    turned_.emplace(key, Turned{PicturePtr(nullptr, nullptr), frame_, 0, 0});
    return false;
  }
  if (!it->second.picture) {
    const TurnedBounds b = TurnAround(picture.width, picture.height, p, halfDegrees, false);
    const std::size_t pixels = static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.height);
    if (turnedPixels_ + pixels > kMaxTurnedPixels) return false;
    PicturePtr made = NewPicture(b.width, b.height);
    if (!made) return false;
    pixman_image_set_transform(picture.image, &b.transform);
    pixman_image_set_filter(picture.image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(picture.image, PIXMAN_REPEAT_NONE);
    pixman_image_composite32(PIXMAN_OP_SRC, picture.image, nullptr, made->image, 0, 0, 0, 0, 0, 0, b.width,
                             b.height);
    pixman_image_set_transform(picture.image, nullptr);
    ClassifyRows(*made);
    turnedPixels_ += pixels;
    it->second = Turned{std::move(made), frame_, b.x0, b.y0};
  }
  Turned& turned = it->second;
  turned.lastUsed = frame_;
  DrawUpright(*turned.picture, PivotPixel(p.rect.x, p.pivot.x) + turned.x,
              PivotPixel(p.rect.y, p.pivot.y) + turned.y, ChannelByte(p.tint.a));
  return true;
}

void SoftwareCompositor::DropTurnedOf(const Picture* base) {
  std::erase_if(turned_, [this, base](auto& item) {
    if (base != nullptr && item.first.base != base) return false;
    if (item.second.picture)
      turnedPixels_ -= static_cast<std::size_t>(item.second.picture->width) * item.second.picture->height;
    return true;
  });
}

bool SoftwareCompositor::Draw(const Image& image, const Placement& p) {
  if (!valid() || !(p.rect.w > 0.0f && p.rect.h > 0.0f)) return false;
  const Picture* source = SourceOf(image);
  if (source == nullptr) return false;
  const int width = std::max(1, static_cast<int>(std::lround(p.rect.w)));
  const int height = std::max(1, static_cast<int>(std::lround(p.rect.h)));
  const int left = static_cast<int>(std::lround(p.rect.x));
  const int top = static_cast<int>(std::lround(p.rect.y));
  if (DrawUniform(*source, left, top, width, height, p)) return true;
  const Found copy = CopyOf(image, *source, width, height, left, top, p);
  const bool upright = HalfDegrees(p.degrees) % 720 == 0;
  if (copy.picture != nullptr) {
    if (upright) {
      DrawUpright(*copy.picture, left + copy.x, top + copy.y, ChannelByte(p.tint.a));
      return true;
    }
    if (copy.picture->width == width && copy.picture->height == height) {
      // The copy already carries the mirroring and colour: only turn it.
      if (!DrawTurned(*copy.picture, p)) DrawTransformed(*copy.picture, p, false);
      return true;
    }
  }
  // No copy (yet). Upright and plain, the source is scaled as drawn, exactly as a copy
  // would be; otherwise a copy made for this frame alone is drawn the way a kept one is,
  // so the picture does not change once its copy is kept.
  const bool coloured = p.tint.r < 1.0f || p.tint.g < 1.0f || p.tint.b < 1.0f;
  const SDL_Rect part = PartOf(*source, p.source);
  const bool whole = part.w == source->width && part.h == source->height;
  if (upright && whole && !coloured) {
    DrawScaled(*source, left, top, width, height, p);
    return true;
  }
  if (static_cast<std::size_t>(width) * static_cast<std::size_t>(height) > kMaxWholeCopyPixels) {
    if (coloured || !whole) return false;
    DrawTransformed(*source, p, true);
    return true;
  }
  const PicturePtr once = MakeCopy(*source, width, height, {0, 0, width, height}, p);
  if (!once) return false;
  if (upright) {
    DrawUpright(*once, left, top, ChannelByte(p.tint.a));
  } else {
    DrawTransformed(*once, p, false);
  }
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
  const int x0 = std::max(rect.x, 0);
  const int y0 = std::max(rect.y, 0);
  const int x1 = std::min(rect.x + rect.w, target_->w);
  const int y1 = std::min(rect.y + rect.h, target_->h);
  if (x1 <= x0 || y1 <= y0) return;
  const pixman_rectangle16_t box{static_cast<std::int16_t>(x0), static_cast<std::int16_t>(y0),
                                 static_cast<std::uint16_t>(x1 - x0), static_cast<std::uint16_t>(y1 - y0)};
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
  pixman_image_fill_rectangles(a == 255 ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, targetImage_, &c, 1, &box);
  return true;
}

void SoftwareCompositor::BeginCover() {
  coverWindows_.clear();
}

void SoftwareCompositor::Cover(const Image& image, const Placement& p, std::vector<SDL_Rect>& opaque) {
  if (!valid() || !(p.rect.w > 0.0f && p.rect.h > 0.0f) || ChannelByte(p.tint.a) < 255) return;
  if (HalfDegrees(p.degrees) % 720 != 0) return;
  const auto found = sources_.find(&image);
  if (found == sources_.end() || !found->second.picture) return;
  const Source& source = found->second;
  if (source.width != image.width || source.height != image.height ||
      image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4 ||
      source.fingerprint != engine::Fingerprint(image))
    return;
  const int width = std::max(1, static_cast<int>(std::lround(p.rect.w)));
  const int height = std::max(1, static_cast<int>(std::lround(p.rect.h)));
  const int left = static_cast<int>(std::lround(p.rect.x));
  const int top = static_cast<int>(std::lround(p.rect.y));
  // The picture Draw would copy from, found the way CopyOf finds it.
  const std::uint8_t r = ChannelByte(p.tint.r);
  const std::uint8_t g = ChannelByte(p.tint.g);
  const std::uint8_t b = ChannelByte(p.tint.b);
  const SDL_Rect part = PartOf(*source.picture, p.source);
  const bool whole = part.x == 0 && part.y == 0 && part.w == source.width && part.h == source.height;
  const bool plain = whole && !p.flipX && !p.flipY && r == 255 && g == 255 && b == 255;
  const Picture* picture = nullptr;
  int x = left;
  int y = top;
  if (source.picture->uniform) {
    // Drawn as the rectangle it fills (DrawUniform).
    if ((TintedPixel(source.picture->pixels[0], r, g, b) >> 24) == 0xffu)
      opaque.push_back({left, top, width, height});
    return;
  }
  if (plain && width == source.width && height == source.height) {
    picture = source.picture.get();
  } else {
    const CopyKey key{&image, width,  height, Variant(p.flipX, p.flipY, r, g, b),
                      part.x, part.y, part.w, part.h};
    const auto it = copies_.find(key);
    if (it == copies_.end() || !it->second.picture) return;
    const Copy& copy = it->second;
    const Picture& held = *copy.picture;
    // A copy of only part of the picture covers nothing where it is not (and may move).
    if (held.width != width || held.height != height) {
      if (std::find(coverWindows_.begin(), coverWindows_.end(), &copy) != coverWindows_.end()) return;
      coverWindows_.push_back(&copy);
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

void SoftwareCompositor::SetVisible(const pixman_region32_t* visible) {
  if (!valid()) return;
  pixman_image_set_clip_region32(targetImage_, const_cast<pixman_region32_t*>(visible));
}

void SoftwareCompositor::FillTriangles(const std::vector<SDL_Vertex>& vertices,
                                       const std::vector<int>& indices) {
  triangles_.Fill(vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                  static_cast<int>(indices.size()));
}

void SoftwareCompositor::EndFrameTurned() {
  std::erase_if(turned_, [this](auto& item) {
    if (item.second.lastUsed + kTurnedFrames >= frame_) return false;
    if (item.second.picture)
      turnedPixels_ -= static_cast<std::size_t>(item.second.picture->width) * item.second.picture->height;
    return true;
  });
}

void SoftwareCompositor::EndFrame() {
  std::erase_if(copies_, [this](auto& item) {
    if (item.second.lastUsed >= frame_) return false;
    if (item.second.picture) {
      DropTurnedOf(item.second.picture.get());
      copyPixels_ -= static_cast<std::size_t>(item.second.picture->width) * item.second.picture->height;
    }
    return true;
  });
  EndFrameTurned();
  firstFrame_ = false;
  std::erase_if(sources_, [this](auto& item) {
    if (item.second.lastUsed + kSourceFrames >= frame_) return false;
    if (item.second.picture) DropTurnedOf(item.second.picture.get());
    return true;
  });
  ++frame_;
}

void SoftwareCompositor::DropCopiesOf(const Image* image) {
  std::erase_if(copies_, [this, image](auto& item) {
    if (item.first.image != image) return false;
    if (item.second.picture) {
      DropTurnedOf(item.second.picture.get());
      copyPixels_ -= static_cast<std::size_t>(item.second.picture->width) * item.second.picture->height;
    }
    return true;
  });
}

void SoftwareCompositor::Clear() {
  firstFrame_ = true;
  DropTurnedOf(nullptr);
  copies_.clear();
  copyPixels_ = 0;
  sources_.clear();
}

std::size_t SoftwareCompositor::copyCount() const {
  return static_cast<std::size_t>(std::count_if(
      copies_.begin(), copies_.end(), [](const auto& item) { return item.second.picture != nullptr; }));
}

}  // namespace engine
