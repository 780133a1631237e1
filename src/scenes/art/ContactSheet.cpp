/*
 * Builds preview pictures in memory by copying finished sprites onto one opaque white image. Both
 * composers work out the sheet size first, then go through it cell by cell: Blit scales and blends
 * the art, and LabelFont writes a caption underneath. Nothing is kept between calls, and the
 * finished sheet is returned by value, ready for SavePng. Later draws cover earlier ones, so the
 * order of the calls within a cell is the stacking order.
 */
#include "scenes/art/ContactSheet.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/core/Log.h"
#include "scenes/art/ArtLibrary.h"
#include "scenes/art/LabelFont.h"
#include "scenes/art/MapArt.h"

namespace inkroll::art {
namespace {

constexpr int kLabelScale = 2;
// The extra 10 pixels leave space around the text, which starts 3 pixels below the picture.
constexpr int kLabelHeight = LabelFont::kGlyphHeight * kLabelScale + 10;

// Crops the rectangle to the image, so it may lie partly or wholly outside. Pixels are
// overwritten, not blended, and become opaque.
void FillRect(engine::Image& img, int x0, int y0, int w, int h, std::uint32_t rgb) {
  for (int y = std::max(0, y0); y < std::min(img.height, y0 + h); ++y) {
    for (int x = std::max(0, x0); x < std::min(img.width, x0 + w); ++x) {
      std::uint8_t* d = &img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4];
      d[0] = (rgb >> 16) & 0xff;
      d[1] = (rgb >> 8) & 0xff;
      d[2] = rgb & 0xff;
      d[3] = 255;
    }
  }
}

// A soft checkerboard shows where a sprite is transparent without shouting; light
// sprites (white particles, clouds) get a dark one so that they can be seen.
void Checker(engine::Image& img, int x0, int y0, int w, int h, bool dark) {
  const std::uint32_t a = dark ? 0x3a3460 : 0xe4e8f2, b = dark ? 0x4a4474 : 0xf2f4fa;
  for (int y = 0; y < h; y += 8) {
    for (int x = 0; x < w; x += 8) {
      // The last squares of a row or column are trimmed to stay inside the area: a width of 116
      // ends in a square 4 pixels wide.
      FillRect(img, x0 + x, y0 + y, std::min(8, w - x), std::min(8, h - y), ((x + y) / 8) % 2 ? a : b);
    }
  }
}

// Averages brightness weighted by alpha, so the colour stored in transparent pixels does not
// count. An image with no visible pixel has no weight to divide by and counts as not light.
bool IsLight(const engine::Image& img) {
  double lum = 0, weight = 0;
  for (std::size_t i = 0; i < img.rgba.size(); i += 4) {
    const double a = img.rgba[i + 3] / 255.0;
    lum += a * (0.3 * img.rgba[i] + 0.59 * img.rgba[i + 1] + 0.11 * img.rgba[i + 2]) / 255.0;
    weight += a;
  }
  return weight > 0 && lum / weight > 0.85;
}

// Keeps the end of the name and drops its beginning: "icon/sound_off" limited to 9 characters
// becomes "sound_off".
std::string Shorten(const std::string& name, int maxChars) {
  if (static_cast<int>(name.size()) <= maxChars) return name;
  return name.substr(name.size() - maxChars);
}

}  // namespace

void ContactSheet::Blit(engine::Image& dst, const engine::Image& src, int x, int y, int w, int h) {
  // Besides skipping pointless work, this keeps the two divisions below from dividing by zero.
  if (src.empty() || w <= 0 || h <= 0) return;
  const float sx = static_cast<float>(src.width) / w, sy = static_cast<float>(src.height) / h;
  for (int j = 0; j < h; ++j) {
    const int ty = y + j;
    // Pixels off the sheet are skipped while i and j still count from the rectangle's own corner,
    // so art hanging over an edge is cropped, not squeezed.
    if (ty < 0 || ty >= dst.height) continue;
    for (int i = 0; i < w; ++i) {
      const int tx = x + i;
      if (tx < 0 || tx >= dst.width) continue;
      // Box filter over the source footprint, averaged with premultiplied alpha.
      const int u0 = static_cast<int>(i * sx), u1 = std::max(u0 + 1, static_cast<int>((i + 1) * sx));
      // A footprint is at least one source pixel. Shrinking 96 to 48 averages pixels 2i and 2i+1;
      // enlarging 48 to 96 repeats each pixel twice.
      const int v0 = static_cast<int>(j * sy), v1 = std::max(v0 + 1, static_cast<int>((j + 1) * sy));
      float r = 0, g = 0, b = 0, a = 0;
      int n = 0;
      for (int v = v0; v < std::min(v1, src.height); ++v) {
        for (int u = u0; u < std::min(u1, src.width); ++u) {
          const std::uint8_t* s = &src.rgba[(static_cast<std::size_t>(v) * src.width + u) * 4];
          const float sa = s[3] / 255.0f;
          r += s[0] * sa;
          g += s[1] * sa;
          b += s[2] * sa;
          a += sa;
          ++n;
        }
      }
      // Leaving transparent footprints out also guarantees that outA, the divisor in mix, is above
      // zero.
      if (n == 0 || a <= 0) continue;
      const float alpha = a / n;
      std::uint8_t* d = &dst.rgba[(static_cast<std::size_t>(ty) * dst.width + tx) * 4];
      const float da = d[3] / 255.0f;
      const float outA = alpha + da * (1 - alpha);
      // The source sum is already weighted by alpha, while the destination holds straight colour
      // and is weighted here; dividing by outA makes the result straight again. A source of 200 at
      // alpha 0.5 over an opaque 100 gives 100 + 50 = 150.
      auto mix = [&](float srcSum, std::uint8_t dc) {
        const float premul = srcSum / n + dc * da * (1 - alpha);
        return static_cast<std::uint8_t>(std::clamp(std::lround(premul / outA), 0L, 255L));
      };
      d[0] = mix(r, d[0]);
      d[1] = mix(g, d[1]);
      d[2] = mix(b, d[2]);
      d[3] = static_cast<std::uint8_t>(std::lround(outA * 255));
    }
  }
}

engine::Image ContactSheet::Compose(const std::vector<engine::SpriteRef>& sprites, int columns, int cell) {
  // Rounds up, so 10 sprites in 4 columns need 13 / 4 = 3 rows. `columns` must be positive; an
  // empty list still yields one blank row.
  const int rows = (static_cast<int>(sprites.size()) + columns - 1) / columns;
  const int cellH = cell + kLabelHeight;
  engine::Image sheet(columns * cell, std::max(1, rows) * cellH);
  FillRect(sheet, 0, 0, sheet.width, sheet.height, 0xffffff);
  const int pad = 6;
  for (std::size_t k = 0; k < sprites.size(); ++k) {
    const int x0 = static_cast<int>(k % columns) * cell, y0 = static_cast<int>(k / columns) * cellH;
    // Dereferenced unchecked: each entry and its image must be set.
    const engine::Image& img = *sprites[k]->image;
    Checker(sheet, x0 + 2, y0 + 2, cell - 4, cell - 4, IsLight(img));
    // The cap of 1 keeps small sprites at their own size. A cell of 120 leaves 108 inside the
    // padding, so a 216 × 108 sprite is halved to 108 × 54.
    const float fit = std::min({1.0f, static_cast<float>(cell - 2 * pad) / img.width,
                                static_cast<float>(cell - 2 * pad) / img.height});
    // A very thin sprite could round down to 0, which Blit would skip, so each side keeps at least
    // one pixel.
    const int w = std::max(1, static_cast<int>(img.width * fit)),
              h = std::max(1, static_cast<int>(img.height * fit));
    Blit(sheet, img, x0 + (cell - w) / 2, y0 + (cell - h) / 2, w, h);
    // Long names are written at half size rather than cut.
    const std::string& name = sprites[k]->name;
    const int scale = LabelFont::Width(name, kLabelScale) <= cell - 4 ? kLabelScale : 1;
    // A name too long even at half size loses its first characters here.
    const std::string label = Shorten(name, (cell - 4) / (LabelFont::kAdvance * scale));
    LabelFont::Draw(sheet, x0 + (cell - LabelFont::Width(label, scale)) / 2,
                    y0 + cell + 3 + (kLabelScale - scale) * 3, label, scale, 0x2a1840);
  }
  return sheet;
}

engine::Image ContactSheet::ComposeMaps(ArtLibrary& library) {
  const int w = MapArt::kTilePixels / 2, h = 520 / 2, columns = 2;
  engine::Image sheet(columns * w, (MapArt::kMapCount + columns - 1) / columns * (h + kLabelHeight));
  FillRect(sheet, 0, 0, sheet.width, sheet.height, 0xffffff);
  for (int m = 1; m <= MapArt::kMapCount; ++m) {
    // Maps count from 1, cells from 0: map 3 lands in column 0 of row 1.
    const int x0 = ((m - 1) % columns) * w, y0 = ((m - 1) / columns) * (h + kLabelHeight);
    const std::string prefix = "map" + std::to_string(m) + "/";
    Blit(sheet, *library.Get(prefix + "sky")->image, x0, y0, w, h);
    // Decor the scenes add over the sky: stars by night, clouds by day, storm clouds in
    // the storm and a planet in space.
    const std::string theme = MapArt::ThemeName(m);
    if (theme == "storm") {
      // The reference does not own the image, so the library has to keep it alive while it is
      // drawn.
      const engine::Image& cloud = *library.Get("decor/storm_cloud")->image;
      for (int k = 0; k < 3; ++k)
        Blit(sheet, cloud, x0 + k * w / 3 - 20, y0 + 8 + (k % 2) * 24, cloud.width / 2, cloud.height / 2);
    } else if (MapArt::SkyBodyName(m).ends_with("moon")) {
      Blit(sheet, *library.Get("decor/stars")->image, x0, y0, w, h);
    } else {
      // The remainder picks cloud0, cloud1 or cloud2; map 3 gets cloud0.
      const engine::Image& cloud = *library.Get("decor/cloud" + std::to_string(m % 3))->image;
      Blit(sheet, cloud, x0 + w / 12, y0 + h / 8, cloud.width / 2, cloud.height / 2);
    }
    // Tested apart from the chain above, so the planet comes on top of whatever that chain drew.
    if (theme == "space") {
      const engine::Image& planet = *library.Get("decor/planet")->image;
      Blit(sheet, planet, x0 + w / 10, y0 + h / 6, planet.width / 2, planet.height / 2);
    }
    const engine::Image& body = *library.Get(MapArt::SkyBodyName(m))->image;
    Blit(sheet, body, x0 + w * 2 / 3, y0 + h / 10, body.width / 3, body.height / 3);
    const engine::Image& back = *library.Get(prefix + "back")->image;
    // Aligned by its bottom edge, whatever its height; the ground is drawn afterwards and covers
    // its foot.
    Blit(sheet, back, x0, y0 + h - back.height / 4, back.width / 4, back.height / 4);
    const engine::Image& ground = *library.Get(prefix + "ground")->image;
    Blit(sheet, ground, x0, y0 + h - ground.height / 4, ground.width / 4, ground.height / 4);
    const std::string label = prefix + MapArt::ThemeName(m);
    LabelFont::Draw(sheet, x0 + 8, y0 + h + 3, label, kLabelScale, 0x2a1840);
  }
  return sheet;
}

bool ContactSheet::SavePng(const engine::Image& image, const std::string& path) {
  // SDL uses the pixels in place without copying them, so `image` must outlive the surface, and
  // freeing the surface leaves them alone. The cast only satisfies the non-const parameter; saving
  // just reads.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                         image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    engine::Log::Error("ART", std::string("cannot wrap the contact sheet for saving: ") + SDL_GetError());
    return false;
  }
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) engine::Log::Error("ART", "cannot write " + path + ": " + IMG_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace inkroll::art
