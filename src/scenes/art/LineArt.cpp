/*
 * Registers a tiling stroke texture and a preview icon for each line skin, both painted by the
 * same pattern function. Register passes the catalog lambdas that hold a pattern pointer and paint
 * when they are run with a canvas. DrawTile lays edge shading and shine over the pattern; DrawIcon
 * first renders that tile to an image of its own, then bends it along a curve. The name and
 * pattern tables share one index, which ties a skin's name to its look.
 */
#include "scenes/art/LineArt.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <memory>

#include "scenes/art/LinePatterns.h"

namespace inkroll::art {
namespace {

constexpr std::array<std::string_view, LineArt::kSkinCount> kNames = {
    "ink",  "pencil", "crayon", "marker", "rainbow", "candy_cane", "wood",      "grass",   "ice",
    "lava", "gold",   "zebra",  "neon",   "dots",    "chocolate",  "starlight", "leopard", "electric"};

// Entry i must paint the skin at entry i of kNames; the compiler doesn't check the order. It
// accepts a list that is too short as well, leaving null pointers at the end.
constexpr std::array<LinePatterns::Pattern, LineArt::kSkinCount> kPatterns = {
    &LinePatterns::Ink,     &LinePatterns::Pencil,    &LinePatterns::Crayon,    &LinePatterns::Marker,
    &LinePatterns::Rainbow, &LinePatterns::CandyCane, &LinePatterns::Wood,      &LinePatterns::Grass,
    &LinePatterns::Ice,     &LinePatterns::Lava,      &LinePatterns::Gold,      &LinePatterns::Zebra,
    &LinePatterns::Neon,    &LinePatterns::Dots,      &LinePatterns::Chocolate, &LinePatterns::Stars,
    &LinePatterns::Leopard, &LinePatterns::Electric};

// The texture: the pattern inside a band with rounded, slightly darker edges and a soft
// shine along the upper third, so every skin reads as a drawn stroke.
void DrawTile(Canvas& c, LinePatterns::Pattern pattern) {
  const float w = c.size().x, h = c.size().y;
  // The second argument holds half sizes: on a 32-pixel tile the band runs from y 1 to 31. It is
  // twice as wide as the tile, so its ends lie outside and can't show as a seam.
  const Shape band = Shape::RoundRect({w * 0.5f, h * 0.5f}, {w, h * 0.5f - 1.0f}, 0);
  // Patterns paint past the band, so the clip must be set before they run.
  c.SetClip(band);
  pattern(c);
  // Stops with zero alpha let the pattern through, and the change from dark to white happens
  // between two of them, unseen. The shine peaks at 0.32, about y 10 of 32.
  c.Fill(band, Paint::Linear({0, 0}, {0, h},
                             {{0, Hex(0x2a1840, 0.45f)},
                              {0.12f, Hex(0x2a1840, 0.0f)},
                              {0.22f, Color{1, 1, 1, 0.0f}},
                              {0.32f, Color{1, 1, 1, 0.35f}},
                              {0.42f, Color{1, 1, 1, 0.0f}},
                              {0.85f, Hex(0x2a1840, 0.0f)},
                              {1, Hex(0x2a1840, 0.5f)}}));
  c.ClearClip();
}

// Reads the tile at (u along, v across), repeating along u.
Color SampleTile(const engine::Image& tile, float u, float v) {
  // In C++ the remainder keeps the sign of the dividend, hence the second step: with a width of
  // 64, -3 becomes (-3 + 64) % 64 = 61.
  const int x = ((static_cast<int>(std::floor(u)) % tile.width) + tile.width) % tile.width;
  const int y = std::clamp(static_cast<int>(v), 0, tile.height - 1);
  const std::uint8_t* p = &tile.rgba[(static_cast<std::size_t>(y) * tile.width + x) * 4];
  return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

// The store preview: a loop-the-loop stroke textured along its length.
void DrawIcon(Canvas& c, LinePatterns::Pattern pattern) {
  Canvas tileCanvas(LineArt::kTileLength, LineArt::kTileWidth);
  DrawTile(tileCanvas, pattern);
  // The paint lambda below captures by value; through the shared pointer its copies use one image
  // instead of duplicating the pixels.
  auto tile = std::make_shared<const engine::Image>(tileCanvas.ToImage());

  std::vector<Vec2> path;
  // 49 points follow almost one full sine wave, 6.2 of 6.28 radians, from x 14 to 114.
  for (int i = 0; i <= 48; ++i) {
    const float t = i / 48.0f;
    path.push_back({14 + t * 100, 70 - std::sin(t * 6.2f) * 30 + t * 10});
  }
  // along[i] is the path length up to point i, so the texture runs on without a jump from one
  // segment to the next.
  std::vector<float> along{0};
  for (std::size_t i = 1; i < path.size(); ++i)
    along.push_back(along.back() + Vec2::Distance(path[i - 1], path[i]));
  // Tile pixels per icon pixel, 32 / 26 or about 1.23. Using it in both directions keeps the
  // pattern in proportion.
  const float width = 26, scale = LineArt::kTileWidth / width;
  const Shape stroke = Shape::Polyline(path, width);

  c.Shadow(stroke, {0, 5}, 4, Hex(0x2a1840, 0.3f));
  c.Fill(stroke, Paint(Paint::Function([path, along, tile, width, scale](Vec2 p) {
           // Nearest point of the path gives the texture coordinates.
           float best = 1e18f, u = 0, v = 0;
           for (std::size_t i = 1; i < path.size(); ++i) {
             const float ax = path[i - 1].x, ay = path[i - 1].y;
             const float bx = path[i].x - ax, by = path[i].y - ay, px = p.x - ax, py = p.y - ay;
             // The lower limit avoids a division by zero, here and by len below, when two points
             // coincide.
             const float len2 = std::max(bx * bx + by * by, 1e-6f);
             // Limited to the segment, so a point beyond an end is measured to that end.
             const float t = std::clamp((px * bx + py * by) / len2, 0.0f, 1.0f);
             const float dx = px - bx * t, dy = py - by * t, d2 = dx * dx + dy * dy;
             if (d2 < best) {
               best = d2;
               const float len = std::sqrt(len2);
               u = along[i - 1] + t * len;
               // The cross product over the length is the signed distance from the segment's line,
               // about -13 to 13 inside the stroke. Adding half the width gives 0 to 26, which the
               // scale maps to tile rows 0 to 32.
               v = (bx * py - by * px) / len;
             }
           }
           return SampleTile(*tile, u * scale, (v + width * 0.5f) * scale);
         })));
}

}  // namespace

const std::array<std::string_view, LineArt::kSkinCount>& LineArt::SkinNames() {
  return kNames;
}

std::string LineArt::SkinName(int index) {
  // Keeping the index in range is the caller's duty: with NDEBUG the assert is compiled out.
  assert(index >= 0 && index < kSkinCount && "line skin index out of range");
  return "line/" + std::string(kNames[static_cast<std::size_t>(index)]);
}

std::string LineArt::IconName(int index) {
  return SkinName(index) + "/icon";
}

void LineArt::Register(ArtCatalog& catalog) {
  for (int i = 0; i < kSkinCount; ++i) {
    const LinePatterns::Pattern pattern = kPatterns[static_cast<std::size_t>(i)];
    catalog.Add({SkinName(i), kTileLength, kTileWidth, kPixelsPerUnit, {0.5f, 0.5f}, [pattern](Canvas& c) {
                   DrawTile(c, pattern);
                 }});
  }
  for (int i = 0; i < kSkinCount; ++i) {
    const LinePatterns::Pattern pattern = kPatterns[static_cast<std::size_t>(i)];
    catalog.Add(
        {IconName(i), 128, 128, 100.0f, {0.5f, 0.5f}, [pattern](Canvas& c) { DrawIcon(c, pattern); }});
  }
}

}  // namespace inkroll::art
