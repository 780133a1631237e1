/*
 * Makes pixel pictures for a compositor: premultiplied buffers wrapped in pixman images, and
 * tinted, scaled, mirrored or turned copies of them. A copy starts in NewPicture, is filled by a
 * loop or by pixman, and ends in ClassifyRows, which has to run once the pixels are final. Pixman
 * asks where each target pixel comes from, so the maps run backwards, from drawn pixel to picture
 * pixel. Scaling and turning set that map on the source's own image and clear it afterwards, so
 * even a const source changes state while it is drawn from.
 */
#include "platform/engine/render/CompositorPicture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/render/ColorBytes.h"

namespace engine {

namespace {

// A 2D affine map as a 3 x 3 matrix (the last row 0 0 1), composed left to right.
struct Affine {
  // Row 0 yields x and row 1 yields y, with the shift in column 2; the default is the identity.
  double m[2][3] = {{1, 0, 0}, {0, 1, 0}};

  // This map followed by `next`.
  Affine Then(const Affine& next) const {
    Affine r;
    for (int i = 0; i < 2; ++i) {
      for (int j = 0; j < 3; ++j) {
        // This is the matrix product next * this. The unstored last row 0 0 1 adds next's own
        // shift to column 2 alone.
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

// A picture drawn at width x height: from a pixel of the drawn rectangle back to the
// picture's (`pictureW` x `pictureH`), undoing the mirroring, then the scale.
Affine ScaleMap(int pictureW, int pictureH, int width, int height, const CompositorPlacement& p) {
  // Mirroring happens in drawn pixels, before the scale, so it reflects across the drawn width. A
  // picture 100 wide drawn 200 wide with flipX takes drawn x 50 to 150 and then to picture x 75.
  // Width and height must not be zero, since both divide.
  Affine map;
  if (p.flipX) map = map.Then(Affine::Scale(-1, 1)).Then(Affine::Translate(width, 0));
  if (p.flipY) map = map.Then(Affine::Scale(1, -1)).Then(Affine::Translate(0, height));
  return map.Then(
      Affine::Scale(static_cast<double>(pictureW) / width, static_cast<double>(pictureH) / height));
}

void FreePicture(CompositorPicture* picture) {
  // The image points into the pixels vector, so it is released before the vector is freed with the
  // picture.
  if (picture->image != nullptr) pixman_image_unref(picture->image);
  delete picture;
}

}  // namespace

PicturePtr NewPicture(int width, int height) {
  PicturePtr picture(new CompositorPicture, &FreePicture);
  picture->width = width;
  picture->height = height;
  picture->pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
  // Pixman uses the vector's memory directly instead of a copy, so pixels must not be resized
  // while the image lives. The last argument is the row stride in bytes.
  picture->image = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, picture->pixels.data(),
                                            width * static_cast<int>(sizeof(std::uint32_t)));
  if (picture->image == nullptr) return PicturePtr(nullptr, nullptr);
  return picture;
}

void ClassifyRows(CompositorPicture& picture) {
  picture.rows.clear();
  picture.rowsOfOneColour = picture.width > 0 && picture.height > 0;
  for (int y = 0; y < picture.height; ++y) {
    const std::uint32_t* row = &picture.pixels[static_cast<std::size_t>(y) * picture.width];
    // Once one row has two colours the flag stays false and later rows skip the test.
    if (picture.rowsOfOneColour)
      picture.rowsOfOneColour =
          std::all_of(row, row + picture.width, [row](std::uint32_t v) { return v == *row; });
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
    using Coverage = CompositorPicture::Coverage;
    Coverage c = Coverage::Mixed;
    // The AND and OR of the whole row decide its class from the alpha byte: an OR of 0 means no
    // pixel shows, an AND of 255 means all are opaque. A mixed row has at least one shown pixel,
    // which is what stops the two trimming loops. Alphas 0 0 128 255 0 give left 2 and right 4.
    if ((any >> 24) == 0) {
      c = Coverage::Clear;
      right = 0;
    } else if ((all >> 24) == 0xffu) {
      c = Coverage::Opaque;
    } else {
      while ((row[left] >> 24) == 0) ++left;
      while ((row[right - 1] >> 24) == 0) --right;
    }
    // Neighbouring rows of one class join into a run whose span covers them all: mixed rows of [2,
    // 4) and [1, 3) become [1, 4).
    if (!picture.rows.empty() && picture.rows.back().coverage == c) {
      CompositorPicture::RowRun& run = picture.rows.back();
      run.bottom = y + 1;
      run.left = std::min(run.left, left);
      run.right = std::max(run.right, right);
    } else {
      picture.rows.push_back({y, y + 1, left, right, c});
    }
  }
}

bool Opaque(const CompositorPicture& picture) {
  // Relies on ClassifyRows having joined equal neighbours; a picture with no rows counts as not
  // opaque.
  return picture.rows.size() == 1 && picture.rows[0].coverage == CompositorPicture::Coverage::Opaque;
}

std::uint32_t Premultiplied(const std::uint8_t* rgba) {
  const std::uint32_t a = rgba[3];
  // Adding 127 rounds to nearest, and a channel of 255 gives exactly the alpha, so no result
  // exceeds it. Channel 200 at alpha 128 gives 25727 / 255 = 100.
  auto mul = [a](std::uint32_t c) { return (c * a + 127) / 255; };
  return (a << 24) | (mul(rgba[0]) << 16) | (mul(rgba[1]) << 8) | mul(rgba[2]);
}

std::uint32_t Variant(bool flipX, bool flipY, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return (flipX ? 1u : 0u) | (flipY ? 2u : 0u) | (static_cast<std::uint32_t>(r) << 8) |
         (static_cast<std::uint32_t>(g) << 16) | (static_cast<std::uint32_t>(b) << 24);
}

SDL_Rect PartOf(const CompositorPicture& source, SDL_Rect part) {
  if (part.w <= 0 || part.h <= 0) return {0, 0, source.width, source.height};
  // The start is held inside the picture and the end at least one pixel past it, so the result is
  // never empty. In a picture 64 wide, x -8 with w 16 becomes x 0, w 8, and x 70 with w 10 becomes
  // x 63, w 1. The source itself must have at least one pixel each way.
  const int x0 = std::clamp(part.x, 0, source.width - 1);
  const int y0 = std::clamp(part.y, 0, source.height - 1);
  const int x1 = std::clamp(part.x + part.w, x0 + 1, source.width);
  const int y1 = std::clamp(part.y + part.h, y0 + 1, source.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

TurnedBounds TurnAround(int pictureW, int pictureH, const CompositorPlacement& p, int halfDegrees,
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
    // Corners are measured from the pivot before turning, so the bounds are relative to the pivot
    // and the caller adds its place on the target.
    minX = std::min(minX, c * qx + s * qy);
    maxX = std::max(maxX, c * qx + s * qy);
    minY = std::min(minY, -s * qx + c * qy);
    maxY = std::max(maxY, -s * qx + c * qy);
  }
  TurnedBounds b{};
  // One spare pixel on each side leaves room for the blended edge. An unturned 10 x 4 rectangle
  // with its pivot at (5, 2) spans -5..5 and -2..2, giving x0 -6, y0 -3, width 12 and height 6.
  b.x0 = static_cast<int>(std::floor(minX)) - 1;
  b.y0 = static_cast<int>(std::floor(minY)) - 1;
  b.width = static_cast<int>(std::ceil(maxX)) + 1 - b.x0;
  b.height = static_cast<int>(std::ceil(maxY)) + 1 - b.y0;
  // From the pivot, turn back, into the rectangle, to picture pixels, undo the mirroring.
  Affine map = Affine::Translate(b.x0, b.y0)
                   .Then(Affine::Rotate(c, s))
                   .Then(Affine::Translate(static_cast<double>(p.pivot.x), static_cast<double>(p.pivot.y)))
                   .Then(Affine::Scale(pictureW / w, pictureH / h));
  // Here the map has already reached picture pixels, so the reflection uses the picture's size.
  // With `mirror` false the flips are ignored and the picture must come in already mirrored.
  if (mirror && p.flipX) map = map.Then(Affine::Scale(-1, 1)).Then(Affine::Translate(pictureW, 0));
  if (mirror && p.flipY) map = map.Then(Affine::Scale(1, -1)).Then(Affine::Translate(0, pictureH));
  b.transform = map.ToPixman();
  return b;
}

int HalfDegrees(float degrees) {
  // The remainder lies in -180..180, so the result lies in -360..360: 450 degrees become 90 and
  // then 180, and 359.9 becomes 0.
  return static_cast<int>(std::lround(std::remainder(degrees, 360.0f) * 2.0f));
}

int PivotPixel(float corner, float pivot) {
  // The sum is rounded once: 10.3 + 5.4 gives 16, where rounding each part first would give 15.
  return static_cast<int>(std::lround(static_cast<double>(corner) + static_cast<double>(pivot)));
}

pixman_transform_t ScaleTransform(int pictureW, int pictureH, int width, int height,
                                  const CompositorPlacement& p) {
  return ScaleMap(pictureW, pictureH, width, height, p).ToPixman();
}

PicturePtr VariantCopy(const CompositorPicture& source, SDL_Rect part, std::uint8_t r, std::uint8_t g,
                       std::uint8_t b) {
  // Clamping first keeps the row reads below inside the source's pixels.
  part = PartOf(source, part);
  PicturePtr made = NewPicture(part.w, part.h);
  if (!made) return made;
  for (int y = 0; y < part.h; ++y) {
    const std::uint32_t* from = &source.pixels[static_cast<std::size_t>(part.y + y) * source.width + part.x];
    std::uint32_t* to = &made->pixels[static_cast<std::size_t>(y) * part.w];
    for (int x = 0; x < part.w; ++x) {
      // The colour multiplies red, green and blue (premultiplied, so they stay within alpha).
      const std::uint32_t px = from[x];
      const std::uint32_t pr = ((px >> 16) & 0xffu) * r / 255u;
      const std::uint32_t pg = ((px >> 8) & 0xffu) * g / 255u;
      const std::uint32_t pb = (px & 0xffu) * b / 255u;
      to[x] = (px & 0xff000000u) | (pr << 16) | (pg << 8) | pb;
    }
  }
  // ClassifyRows does not set this flag, so it is worked out here.
  made->uniform = std::all_of(made->pixels.begin(), made->pixels.end(),
                              [&](std::uint32_t v) { return v == made->pixels[0]; });
  ClassifyRows(*made);
  return made;
}

PicturePtr ScaledCopy(const CompositorPicture& source, int width, int height, SDL_Rect window,
                      const CompositorPlacement& p) {
  PicturePtr made = NewPicture(window.w, window.h);
  if (!made) return made;
  ScaleRowsInto(source, width, height, window, p, *made, 0, window.h);
  ClassifyRows(*made);
  return made;
}

void ScaleRowsInto(const CompositorPicture& source, int width, int height, SDL_Rect window,
                   const CompositorPlacement& p, CompositorPicture& into, int firstRow, int rows) {
  pixman_image_t* from = source.image;
  // The window's corner is added first, so pixel (0, 0) of the copy stands for pixel (window.x,
  // window.y) of the whole scaled picture.
  const Affine map =
      Affine::Translate(window.x, window.y).Then(ScaleMap(source.width, source.height, width, height, p));
  const pixman_transform_t transform = map.ToPixman();
  pixman_image_set_transform(from, &transform);
  const bool scaled = width != source.width || height != source.height;
  // At an unchanged size nearest sampling carries the pixels over exactly; blending is needed only
  // when the size changes.
  pixman_image_set_filter(from, scaled ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr, 0);
  // Bilinear sampling reaches past the border. Repeating the edge pixels there keeps the copy's
  // edges from fading to clear.
  pixman_image_set_repeat(from, PIXMAN_REPEAT_PAD);
  // The same map for every row: a band lands exactly where the whole copy would put it.
  pixman_image_composite32(PIXMAN_OP_SRC, from, nullptr, into.image, 0, firstRow, 0, 0, 0, firstRow, window.w,
                           rows);
  // The image is shared by later draws, which must not inherit this map or the repeat mode.
  pixman_image_set_transform(from, nullptr);
  pixman_image_set_repeat(from, PIXMAN_REPEAT_NONE);
}

PicturePtr TurnedCopy(const CompositorPicture& picture, const TurnedBounds& b) {
  PicturePtr made = NewPicture(b.width, b.height);
  if (!made) return made;
  pixman_image_set_transform(picture.image, &b.transform);
  pixman_image_set_filter(picture.image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
  // Outside the picture reads as clear, which fills the corners of the bounds and softens the
  // turned edges. The bounds must come from TurnAround for a picture of this size.
  pixman_image_set_repeat(picture.image, PIXMAN_REPEAT_NONE);
  pixman_image_composite32(PIXMAN_OP_SRC, picture.image, nullptr, made->image, 0, 0, 0, 0, 0, 0, b.width,
                           b.height);
  pixman_image_set_transform(picture.image, nullptr);
  ClassifyRows(*made);
  return made;
}

}  // namespace engine
