/*
 * Registers the sky, scenery, ground, soil and sky body sprites of each map, then the decor shared
 * between maps. Each catalog entry pairs a name, canvas size, scale and pivot with a callback that
 * paints the canvas. The callbacks for scenery, ground and soil hand over to MapScenery and
 * MapGround; the rest use the local draw functions, which work in canvas pixels with y pointing
 * down. Later fills cover earlier ones, so the order inside a draw function is part of the
 * picture.
 */
#include "scenes/art/MapArt.h"

#include <cmath>
#include <numbers>

#include "scenes/art/MapGround.h"
#include "scenes/art/MapScenery.h"
#include "scenes/art/MapTheme.h"
#include "scenes/art/Noise.h"
#include "scenes/art/Toon.h"

namespace inkroll::art {
namespace {

// Adding 0.5 before the cast rounds to nearest: 15.4 × 50 gives 770 even if the float product
// lands just under it.
static_assert(MapArt::kTilePixels ==
                  static_cast<int>(MapArt::kTileWorldWidth * MapArt::kPixelsPerUnit + 0.5f),
              "the tile must span exactly one background leap");

constexpr float kPi = std::numbers::pi_v<float>;

void DrawSky(Canvas& c, const MapTheme& t) {
  // Two pixels larger than the canvas on each side, so the rectangle's own edge never shows at the
  // border.
  c.Fill(Shape::RoundRect(c.centre(), c.size() * 0.5f + Vec2{2, 2}, 0),
         Paint::Linear({0, 0}, {0, c.size().y}, {{0, t.sky[0]}, {0.55f, t.sky[1]}, {1, t.sky[2]}}));
}

void DrawSun(Canvas& c, const MapTheme& t) {
  const Vec2 m = c.centre();
  const Color core = t.name == "sunset" ? Hex(0xffb04a) : Hex(0xffe04a);
  c.Glow(Shape::Circle(m, 70), 50, core.WithAlpha(0.45f));
  for (int i = 0; i < 12; ++i) {
    const float a = i * kPi / 6;
    const Vec2 d{std::cos(a), std::sin(a)};
    // The rays start at 84, clear of the disc's edge at 72, and end near 108, inside the 128
    // pixels from centre to border.
    c.Fill(Shape::Capsule(m + d * 84, m + d * 108, 8), Lighter(core, 0.3f).WithAlpha(0.8f));
  }
  c.Fill(Shape::Circle(m, 72), Hex(0xffa020));
  c.Fill(Shape::Circle(m, 66), Paint::Radial({m.x - 20, m.y - 24}, 90, Hex(0xfffbd0), core));
  Toon::Face(c, {m.x, m.y + 4}, 70, true);
}

void DrawMoon(Canvas& c, const MapTheme& t) {
  const Vec2 m = c.centre();
  c.Glow(Shape::Circle(m, 66), 46, Hex(0xe8ecff, 0.35f));
  // The cutting circle sits about 39 pixels to the upper right, which leaves a crescent 66 + 39 −
  // 56 = 49 pixels thick at the lower left and open on the opposite side.
  const Shape crescent = Shape::Circle(m, 66).Minus(Shape::Circle({m.x + 34, m.y - 20}, 56));
  const Shape shape = t.name == "night" ? crescent : Shape::Circle(m, 66);
  c.Fill(shape.Grown(4), Hex(0xb0b4d8));
  const Noise dust(t.seed, 12);
  c.Fill(shape, Paint::Radial({m.x - 20, m.y - 20}, 90, Hex(0xffffff), Hex(0xdfe2f4))
                    .Shaded([&](Vec2 p) { return dust.Fractal(p, 3); }, 0.12f));
  // Craters belong to the full disc only: the one at (30, −26) would float in the part cut out of
  // the crescent.
  if (t.name != "night") {
    for (Vec2 k : {Vec2{-22, -16}, Vec2{18, 14}, Vec2{-8, 30}, Vec2{30, -26}}) {
      c.Fill(Shape::Circle(m + k, 10), Hex(0xc8cce8));
    }
  }
}

void DrawCloud(Canvas& c, int variant, Color color) {
  const float w = c.size().x, h = c.size().y;
  std::vector<Shape> puffs{Shape::RoundRect({w * 0.5f, h * 0.68f}, {w * 0.4f, h * 0.16f}, h * 0.16f)};
  const int n = 3 + variant;
  for (int i = 0; i < n; ++i) {
    const float u = (i + 0.5f) / n;
    const float r = h * (0.2f + 0.16f * std::sin(u * kPi));
    // Middle puffs are the largest: for variant 0 the radii are about 36, 46 and 36 on a
    // 128-pixel-high canvas. Raising each centre by 0.7 of its radius keeps the puff's underside
    // above the bar's lower edge, so the cloud's base stays flat.
    puffs.push_back(Shape::Circle({w * (0.14f + 0.72f * u), h * 0.64f - r * 0.7f}, r));
  }
  const Shape cloud = Shape::Union(puffs);
  c.Shadow(cloud, {0, 6}, 6, Hex(0x3a4a8a, 0.15f));
  c.Fill(cloud, Paint::Linear({0, h * 0.2f}, {0, h * 0.85f}, Lighter(color, 0.4f), Darker(color, 0.08f)));
}

void DrawStars(Canvas& c) {
  // The fixed seed gives the same stars on every draw. Noise in −1..1 is mapped to 0..1 of the
  // canvas, with separate sample rows for x and y.
  const Noise place(77, 1.0f);
  for (int i = 0; i < 70; ++i) {
    const float x = (place.At({i * 3.1f + 0.5f, 1.5f}) * 0.5f + 0.5f) * c.size().x;
    const float y = (place.At({2.5f, i * 2.7f + 0.5f}) * 0.5f + 0.5f) * c.size().y;
    const float s = 1.0f + (i % 5) * 0.6f;
    const Shape star = i % 9 == 0 ? Shape::Star({x, y}, 4, s * 3.5f, s * 0.8f) : Shape::Circle({x, y}, s);
    c.FillWrappedX(star, Hex(i % 7 == 0 ? 0xbfe8ff : 0xfff8e0, 0.9f));
  }
}

void DrawPlanet(Canvas& c) {
  const Vec2 m = c.centre();
  // The ring is drawn in two halves around the ball: this upper half first, so the ball hides it,
  // and the lower half last, so it passes in front.
  c.Fill(Shape::Ellipse(m, 120, 26).Outline(10).Clipped(Shape::RoundRect({m.x, m.y - 40}, {130, 40}, 0)),
         Hex(0xffc46a));
  c.Fill(Shape::Circle(m, 64).Grown(4), Hex(0x5a2a8a));
  c.Fill(Shape::Circle(m, 64),
         Paint::Linear({m.x, m.y - 64}, {m.x, m.y + 64},
                       {{0, Hex(0xffa0d0)}, {0.5f, Hex(0xd060c0)}, {1, Hex(0x8a3ab0)}}));
  for (float y : {-30.0f, 0.0f, 26.0f}) {
    c.Fill(Shape::Ellipse({m.x, m.y + y}, 60, 6).Clipped(Shape::Circle(m, 64)), Hex(0xffe0f0, 0.35f));
  }
  Toon::SphereShade(c, m, 64, 0.8f);
  c.Fill(Shape::Ellipse(m, 120, 26).Outline(10).Clipped(Shape::RoundRect({m.x, m.y + 40}, {130, 40}, 0)),
         Hex(0xffd890));
}

}  // namespace

std::string MapArt::ThemeName(int map) {
  return std::string(MapTheme::ForMap(map).name);
}

std::string MapArt::SkyBodyName(int map) {
  return "map" + std::to_string(map) + (MapTheme::ForMap(map).body == SkyBody::Sun ? "/sun" : "/moon");
}

void MapArt::Register(ArtCatalog& catalog) {
  for (int m = 1; m <= kMapCount; ++m) {
    const MapTheme& t = MapTheme::ForMap(m);
    const std::string prefix = "map" + std::to_string(m) + "/";
    // The callbacks hold a reference to the theme, not a copy, so what ForMap returns must live as
    // long as the catalog may call them.
    catalog.Add({prefix + "sky", 16, 512, 25.6f, {0.5f, 0.5f}, [&t](Canvas& c) { DrawSky(c, t); }});
    catalog.Add({prefix + "back",
                 kTilePixels,
                 kBackHeight,
                 kPixelsPerUnit,
                 {0, 0},
                 [&t](Canvas& c) { MapScenery::Draw(c, t); },
                 kDetail});
    catalog.Add({prefix + "ground",
                 kTilePixels,
                 kGroundHeight,
                 kPixelsPerUnit,
                 {0, 0},
                 [&t](Canvas& c) { MapGround::Draw(c, t); },
                 kDetail});
    // Pivot y counts upwards, so 1 is the top edge. Placed at the same point as the ground strip,
    // whose pivot is its bottom left, the soil continues directly below it.
    catalog.Add({prefix + "soil", kTilePixels, kSoilHeight, kPixelsPerUnit, {0, 1}, [&t](Canvas& c) {
                   MapGround::DrawSoil(c, t);
                 }});
    // SkyBodyName and this callback both choose by the theme's body, so name and picture agree;
    // change them together.
    catalog.Add({SkyBodyName(m), 256, 256, 100.0f, {0.5f, 0.5f}, [&t](Canvas& c) {
                   if (t.body == SkyBody::Sun) {
                     DrawSun(c, t);
                   } else {
                     DrawMoon(c, t);
                   }
                 }});
  }
  for (int i = 0; i < 3; ++i) {
    // The index is captured by value because the loop variable is gone once the loop ends.
    catalog.Add({"decor/cloud" + std::to_string(i), 256, 128, 100.0f, {0.5f, 0.5f}, [i](Canvas& c) {
                   DrawCloud(c, i, Hex(0xffffff));
                 }});
  }
  catalog.Add({"decor/storm_cloud", 256, 128, 100.0f, {0.5f, 0.5f}, [](Canvas& c) {
                 DrawCloud(c, 2, Hex(0x7a8498));
               }});
  catalog.Add({"decor/stars", 512, 512, 50.0f, {0.5f, 0.5f}, [](Canvas& c) { DrawStars(c); }});
  catalog.Add({"decor/planet", 256, 192, 100.0f, {0.5f, 0.5f}, [](Canvas& c) { DrawPlanet(c); }});
}

}  // namespace inkroll::art
