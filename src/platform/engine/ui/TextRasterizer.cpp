#include "platform/engine/ui/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

// A single-channel picture: coverage 0..255.
struct Mask {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> v;
  Mask(int w, int h) : width(w), height(h), v(static_cast<std::size_t>(w) * h, 0) {}
  std::uint8_t At(int x, int y) const {
    // Outside the mask counts as uncovered, so growing and shifting can read past the edges
    // without checks of their own.
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return v[static_cast<std::size_t>(y) * width + x];
  }
};

// Copies a rendered run's alpha into the mask at (ox, oy), keeping the larger coverage
// where runs touch.
void Stamp(Mask& mask, SDL_Surface* surface, int ox, int oy) {
  // The fixed format puts alpha in the top byte of each 32-bit pixel, which the shift below relies
  // on.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  // When the conversion fails, the run is simply left out of the picture.
  if (argb == nullptr) return;
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    const int my = oy + y;
    if (my < 0 || my >= mask.height) continue;
    // Rows are found through pitch, in bytes, because a surface's rows may be padded beyond their
    // width.
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                             static_cast<std::ptrdiff_t>(y) * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      const int mx = ox + x;
      if (mx < 0 || mx >= mask.width) continue;
      const auto a = static_cast<std::uint8_t>(row[x] >> 24);
      auto& dst = mask.v[static_cast<std::size_t>(my) * mask.width + mx];
      dst = std::max(dst, a);
    }
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
}

// Whether any pixel of the mask within `reach` of each pixel (a square) is covered: two
// passes of a sliding count, one along the rows and one down the columns.
std::vector<std::uint8_t> CoveredNear(const Mask& src, int reach) {
  const int w = src.width;
  const int h = src.height;
  std::vector<int> along(static_cast<std::size_t>(w) * h, 0);
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* row = &src.v[static_cast<std::size_t>(y) * w];
    int count = 0;
    for (int x = 0; x < std::min(reach, w); ++x) count += row[x] != 0;
    for (int x = 0; x < w; ++x) {
      if (x + reach < w) count += row[x + reach] != 0;
      if (x - reach - 1 >= 0) count -= row[x - reach - 1] != 0;
      along[static_cast<std::size_t>(y) * w + x] = count;
    }
  }
  std::vector<std::uint8_t> near(static_cast<std::size_t>(w) * h, 0);
  for (int x = 0; x < w; ++x) {
    int count = 0;
    for (int y = 0; y < std::min(reach, h); ++y) count += along[static_cast<std::size_t>(y) * w + x] != 0;
    for (int y = 0; y < h; ++y) {
      if (y + reach < h) count += along[static_cast<std::size_t>(y + reach) * w + x] != 0;
      if (y - reach - 1 >= 0) count -= along[static_cast<std::size_t>(y - reach - 1) * w + x] != 0;
      near[static_cast<std::size_t>(y) * w + x] = count != 0;
    }
  }
  return near;
}

// The mask grown by a disc of `radius` pixels, edges antialiased: each pixel takes the
// largest coverage of the disc around it, each tap weighted by how much of the pixel the
// disc's edge covers. Pixels with nothing covered within reach stay empty, fully covered
// ones stay full, and the taps are tried heaviest first so a pixel stops once one gives the
// most there is (an outlined title at 140 pixels took most of the loading screen's drawing).
Mask Dilate(const Mask& src, float radius) {
  struct Tap {
    int dx, dy, weight;  // weight 0..256
  };
  std::vector<Tap> taps;
  const int reach = static_cast<int>(std::ceil(radius + 0.5f));
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
      const float w = std::clamp(radius + 0.5f - d, 0.0f, 1.0f);
      if (w > 0.0f) taps.push_back({dx, dy, static_cast<int>(w * 256.0f)});
    }
  }
  std::stable_sort(taps.begin(), taps.end(), [](const Tap& a, const Tap& b) { return a.weight > b.weight; });
  constexpr int kMost = 255 * 256;
  const bool centreFull = !taps.empty() && taps.front().weight == 256 && radius + 0.5f >= 1.0f;
  const std::vector<std::uint8_t> near = CoveredNear(src, reach);
  Mask out(src.width, src.height);
  for (int y = 0; y < src.height; ++y) {
    for (int x = 0; x < src.width; ++x) {
      const std::size_t at = static_cast<std::size_t>(y) * out.width + x;
      if (near[at] == 0) continue;
      if (centreFull && src.v[at] == 255) {
        out.v[at] = 255;
        continue;
      }
      int best = 0;
      for (const Tap& t : taps) {
        if (t.weight * 255 <= best) break;  // no lighter tap can give more
        const int c = src.At(x - t.dx, y - t.dy) * t.weight;
        if (c > best) best = c;
        if (best == kMost) break;
      }
      out.v[at] = static_cast<std::uint8_t>(best >> 8);
    }
  }
  return out;
}

// A layer's colour in bytes: straight alpha.
struct Paint8 {
  int r, g, b, a;
  explicit Paint8(const Color& c) : r(Byte(c.r)), g(Byte(c.g)), b(Byte(c.b)), a(Byte(c.a)) {}
  static int Byte(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
};

// Straight-alpha "over" in integers: paints the layer with coverage 0..255 over the pixel.
void Over(std::uint8_t* px, const Paint8& c, int coverage) {
  // Rounded product of two bytes: alpha 128 at full coverage stays 128.
  const int a = (c.a * coverage + 127) / 255;
  if (a == 0) return;
  const int da = px[3];
  // With below at 0 the general formula gives the same colour, so this only saves the divisions.
  if (da == 0) {  // nothing beneath: most pixels of most texts
    px[0] = static_cast<std::uint8_t>(c.r);
    px[1] = static_cast<std::uint8_t>(c.g);
    px[2] = static_cast<std::uint8_t>(c.b);
    px[3] = static_cast<std::uint8_t>(a);
    return;
  }
  // Colours are weighted by alpha and divided by the resulting alpha. Red at alpha 128 over opaque
  // black gives below = 255 * 127 = 32385 and outA255 = 65025, hence red 128 and alpha 255. The
  // divisor cannot be 0, since a is at least 1 here.
  const int below = da * (255 - a);  // scaled by 255
  const int outA255 = a * 255 + below;
  px[0] = static_cast<std::uint8_t>((c.r * a * 255 + px[0] * below + outA255 / 2) / outA255);
  px[1] = static_cast<std::uint8_t>((c.g * a * 255 + px[1] * below + outA255 / 2) / outA255);
  px[2] = static_cast<std::uint8_t>((c.b * a * 255 + px[2] * below + outA255 / 2) / outA255);
  px[3] = static_cast<std::uint8_t>((outA255 + 127) / 255);
}

// Lines are aligned within the widest line, not within the text's rectangle: in a block 101 wide,
// a centred line of 50 starts at 25.
int LineLeft(const TextLayout& layout, const ShapedLine& line, TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::Left:
      return 0;
    case TextAlignment::Right:
      return layout.width - line.width;
    case TextAlignment::Center:
      break;
  }
  return (layout.width - line.width) / 2;
}

}  // namespace

TextBitmap TextRasterizer::Paint(const TextLayout& layout, const TextPaint& paint) {
  TextBitmap out;
  if (layout.empty()) return out;
  const float outline = std::max(0.0f, paint.outlineWidth);
  const bool hasShadow = paint.shadowOffset != Vec2{} && paint.shadowColor.a > 0.0f;
  // One extra pixel leaves room for the soft edge. The shadow adds its larger offset on all sides:
  // outline 2 with shadow (3, -5) pads by 3 + 5 = 8.
  const int pad = static_cast<int>(std::ceil(outline + 1.0f)) +
                  (hasShadow ? static_cast<int>(std::ceil(std::max(std::fabs(paint.shadowOffset.x),
                                                                   std::fabs(paint.shadowOffset.y))))
                             : 0);
  const int w = layout.width + 2 * pad;
  const int h = layout.height + 2 * pad;

  Mask fill(w, h);
  const SDL_Color white{255, 255, 255, 255};
  for (const ShapedLine& line : layout.lines) {
    const int left = pad + LineLeft(layout, line, paint.alignment);
    // One baseline serves all runs of the line, whatever their fonts.
    const int baseline = pad + line.top + line.ascent;
    for (const ShapedRun& run : line.runs) {
      TTF_Font* font = fonts_.Get(run.script, layout.pixelSize);
      if (font == nullptr || run.text.empty()) continue;
      // A font keeps the direction it was last given, so it is set again before each run.
      TTF_SetFontDirection(font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
      SDL_Surface* surface = TTF_RenderUTF8_Blended(font, run.text.c_str(), white);
      if (surface == nullptr) continue;  // nothing drawable (only spaces, for one)
      // The font's ascent is the distance from the surface's top row to its baseline, so
      // subtracting it puts the run on the line's baseline.
      Stamp(fill, surface, left + run.x, baseline - TTF_FontAscent(font));
      SDL_FreeSurface(surface);
    }
  }

  auto image = std::make_shared<Image>(w, h);
  const int sx = static_cast<int>(std::lround(paint.shadowOffset.x));
  const int sy = -static_cast<int>(std::lround(paint.shadowOffset.y));  // rows run downwards
  const Mask grown = outline > 0.0f ? Dilate(fill, outline) : Mask(0, 0);
  // With an outline the shadow is cast by the grown shape, so it matches the silhouette of the
  // outlined letters.
  const Mask& shadowShape = outline > 0.0f ? grown : fill;
  const Paint8 shadowPaint(paint.shadowColor);
  const Paint8 outlinePaint(paint.outlineColor);
  const Paint8 fillPaint(paint.color.WithAlpha(1.0f));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint8_t* px = &image->rgba[(static_cast<std::size_t>(y) * w + x) * 4];
      if (hasShadow) {
        // The mask is read backwards along the offset: with sx = 3, pixel x = 10 shows the shape's
        // column 7.
        if (const int c = shadowShape.At(x - sx, y - sy)) Over(px, shadowPaint, c);
      }
      if (outline > 0.0f) {
        if (const int c = grown.At(x, y)) Over(px, outlinePaint, c);
      }
      // The fill comes last because the grown mask also covers the letters' insides.
      if (const int c = fill.At(x, y)) Over(px, fillPaint, c);
    }
  }
  out.image = std::move(image);
  out.blockSize = {static_cast<float>(layout.width), static_cast<float>(layout.height)};
  out.padding = {static_cast<float>(pad), static_cast<float>(pad)};
  return out;
}

}  // namespace engine
