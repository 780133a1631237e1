#include "scenes/art/MapGround.h"

#include <cmath>

#include "scenes/art/Noise.h"
#include "scenes/art/Ridge.h"

namespace inkroll::art {
namespace {

// The lip's lower edge: jagged for grass, dripping for icing and snow, smooth otherwise.
Ridge LipEdge(float w, float top, std::string_view name) {
  if (name == "candy" || name == "snow") return Ridge(w, top + 26, {{11, 9, 0.5f}, {23, 4, 1.3f}, {1, 3, 0}});
  if (name == "desert" || name == "space") return Ridge(w, top + 16, {{3, 4, 0.2f}, {1, 3, 0}});
  return Ridge(w, top + 20, {{70, 4, 0.0f}, {31, 3, 1.1f}, {1, 3, 0}});
}

}  // namespace

void MapGround::Draw(Canvas& c, const MapTheme& t) {
  const float w = c.size().x, h = c.size().y;
  // A gentle swell: the ball at its lowest height rests on this surface.
  const Ridge surface(w, 40, {{1, 2, 0}, {2, 3, 0.7f}, {5, 1.5f, 2.0f}});
  const Ridge lip = LipEdge(w, 40, t.name);
  const Noise soil(t.seed * 13, 18.0f, w);

  const Shape ground = surface.Below(h + 2);
  c.FillWrappedX(ground.Grown(4), Darker(t.groundBody, 0.5f));
  c.Fill(ground, Paint::Linear({0, 40}, {0, h}, t.groundBody, Darker(t.groundBody, 0.3f))
                     .Shaded([&](Vec2 p) { return soil.Fractal(p, 3); }, 0.22f));

  // Pebbles, crystals, sprinkles or craters in the soil.
  const Noise place(t.seed * 7 + 3, 1.0f);
  for (int i = 0; i < 18; ++i) {
    const float x = (i + 0.5f + 0.4f * place.At({i + 0.5f, 0.5f})) * w / 18;
    const float y = 90 + 50 * (0.5f + 0.5f * place.At({0.5f, i + 0.5f}));
    const float s = 5 + 4 * std::abs(place.At({i + 0.5f, 7.5f}));
    if (t.name == "candy") {
      c.FillWrappedX(Shape::Capsule({x - s, y}, {x + s, y - s * 0.5f}, 2.5f),
                     i % 2 ? t.accent : Hex(0xfff06a));
    } else if (t.name == "space") {
      c.FillWrappedX(Shape::Circle({x, y}, s * 1.4f).Outline(2.5f), Darker(t.groundBody, 0.3f));
    } else {
      c.FillWrappedX(Shape::Ellipse({x, y}, s * 1.3f, s * 0.8f), Lighter(t.groundBody, 0.18f));
      c.FillWrappedX(Shape::Ellipse({x + 1, y + 2}, s * 1.2f, s * 0.5f)
                         .Minus(Shape::Ellipse({x, y - 1}, s * 1.3f, s * 0.7f)),
                     Darker(t.groundBody, 0.2f));
    }
  }

  // The lip, with a light rim on its upper edge.
  Shape band = ground.Minus(lip.Below(h + 2));
  band.bounds.maxY = 40 + 60;  // the lip never reaches deeper than this
  c.Fill(band, Paint::Linear({0, 30}, {0, 70}, Lighter(t.groundTop, 0.1f), Darker(t.groundTop, 0.12f)));
  c.Fill(ground.Outline(4).Clipped(ground), Lighter(t.groundTop, 0.45f));

  // Flowers, tufts or icing dots along the top.
  for (int i = 0; i < 14; ++i) {
    const float x = (i + 0.5f + 0.35f * place.At({i + 0.5f, 3.5f})) * w / 14;
    const float y = surface.HeightAt(x);
    if (t.name == "meadow" || t.name == "forest" || t.name == "sunset") {
      c.FillWrappedX(Shape::Capsule({x, y + 2}, {x, y - 12}, 1.5f), Darker(t.groundTop, 0.3f));
      c.FillWrappedX(Shape::Star({x, y - 14}, 5, 7, 4), i % 3 ? t.accent : Hex(0xffffff));
      c.FillWrappedX(Shape::Circle({x, y - 14}, 2.5f), Hex(0xffb020));
    } else if (t.name == "candy") {
      c.FillWrappedX(Shape::Circle({x, y + 10}, 4), i % 2 ? Hex(0x7ae0ff) : Hex(0xff6ab0));
    } else if (t.name == "night" || t.name == "moonrise" || t.name == "storm") {
      c.FillWrappedX(
          Shape::Polygon({{x - 6, y + 4}, {x - 2, y - 14}, {x + 1, y + 2}, {x + 5, y - 10}, {x + 7, y + 4}}),
          Lighter(t.groundTop, 0.2f));
    }
  }
}

void MapGround::DrawSoil(Canvas& c, const MapTheme& t) {
  const float w = c.size().x, h = c.size().y;
  // A little lighter than where the strip's gradient ends: the scene tints it down to the
  // strip's own bottom colour.
  const Color base = Lighter(Darker(t.groundBody, 0.3f), 0.12f);
  // Noise that repeats in x by its period and in y by blending it with itself a tile higher.
  const Noise grain(t.seed * 13 + 5, 18.0f, w);
  const Noise clumps(t.seed * 17 + 1, 70.0f, w);
  auto field = [&](Vec2 p) {
    const float k = p.y / h;
    const auto at = [&](Vec2 q) { return grain.Fractal(q, 3) * 0.7f + clumps.At(q) * 0.5f; };
    return at(p) * (1.0f - k) + at({p.x, p.y - h}) * k;
  };
  c.Fill(Shape::RoundRect({w * 0.5f, h * 0.5f}, {w * 0.5f + 2, h * 0.5f + 2}, 0),
         Paint::Linear({0, 0}, {0, h}, base, base).Shaded(field, 0.16f));
  // Stones and specks, kept clear of the top and bottom edges so the tile repeats in y.
  const Noise place(t.seed * 11 + 9, 1.0f);
  for (int i = 0; i < 26; ++i) {
    const float x = (i + 0.5f + 0.4f * place.At({i + 0.5f, 0.5f})) * w / 26;
    const float y = 24 + (h - 48) * (0.5f + 0.5f * place.At({0.5f, i + 0.5f}));
    const float s = 3 + 5 * std::abs(place.At({i + 0.5f, 7.5f}));
    if (t.name == "space") {
      c.FillWrappedX(Shape::Circle({x, y}, s * 1.4f).Outline(2.0f), Darker(base, 0.25f));
    } else {
      c.FillWrappedX(Shape::Ellipse({x, y}, s * 1.3f, s * 0.8f), Lighter(base, 0.14f));
      c.FillWrappedX(Shape::Ellipse({x + 1, y + 2}, s * 1.2f, s * 0.5f)
                         .Minus(Shape::Ellipse({x, y - 1}, s * 1.3f, s * 0.7f)),
                     Darker(base, 0.18f));
    }
  }
}

}  // namespace inkroll::art
