/*
 * Paints a background strip from back to front: mountains or a city skyline on some maps, then two
 * ridges over their lower parts, then landmarks standing on the ridges. The theme's name picks the
 * branches, and one map can take several, as snow gets both mountains and pines; a name that
 * matches none gets the bare ridges. Positions and sizes come from loop indices, the canvas size
 * and noise seeded by the theme, so equal inputs give an equal picture. Shapes go through
 * FillWrappedX because those that cross a side edge must continue on the other side.
 */
#include "scenes/art/MapScenery.h"

#include <cmath>
#include <functional>
#include <numbers>

#include "scenes/art/Noise.h"
#include "scenes/art/Ridge.h"
#include "scenes/art/Toon.h"

namespace inkroll::art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Draws `count` landmarks spread along the tile, each standing on `ridge`; `draw` gets the
// foot position and the landmark's index and returns its shape and colour by filling.
void Along(Canvas& c, const Ridge& ridge, int count, unsigned seed,
           const std::function<void(Vec2 foot, int i, float jitter)>& draw) {
  // Sampled at half-cell points, the noise is the mean of four lattice values, so j stays within
  // −1..1 and is the same for the same seed.
  const Noise jitter(seed, 1.0f);
  for (int i = 0; i < count; ++i) {
    const float j = jitter.At({i + 0.5f, 0.5f});
    // A landmark moves at most 0.3 of its slot (width / count) from the slot's middle, so
    // neighbours stay at least 0.4 of a slot apart. With count 4, i = 1 and j = −1, x is 1.2 / 4 =
    // 0.3 of the width.
    const float x = (i + 0.5f + 0.3f * j) * c.size().x / count;
    // y grows downwards, so + 6 sinks the foot a little into the ridge and a wide foot doesn't
    // float on a slope.
    draw({x, ridge.HeightAt(x) + 6}, i, j);
  }
}

// The trunk ends at 0.5 h, inside the main crown circle that spans 0.32 h to 0.92 h, so no gap
// opens between them.
Shape RoundTree(Vec2 foot, float h) {
  return Shape::Union({Shape::Capsule(foot, {foot.x, foot.y - h * 0.5f}, h * 0.07f),
                       Shape::Circle({foot.x, foot.y - h * 0.62f}, h * 0.3f),
                       Shape::Circle({foot.x - h * 0.2f, foot.y - h * 0.48f}, h * 0.2f),
                       Shape::Circle({foot.x + h * 0.2f, foot.y - h * 0.5f}, h * 0.22f)});
}

// Three tiers start at 0.15, 0.42 and 0.69 h and are 0.42 h high, so each overlaps the next. The
// tip lands at 1.11 h, a little above the nominal height.
Shape Pine(Vec2 foot, float h) {
  std::vector<Shape> parts{Shape::Capsule(foot, {foot.x, foot.y - h * 0.3f}, h * 0.05f)};
  for (int k = 0; k < 3; ++k) {
    const float base = foot.y - h * (0.15f + 0.27f * k), w = h * (0.34f - 0.08f * k);
    parts.push_back(
        Shape::Polygon({{foot.x - w, base}, {foot.x + w, base}, {foot.x, base - h * 0.42f}}).Grown(2));
  }
  return Shape::Union(parts);
}

// `w` is half the base width. The base lies 40 pixels below the foot, to be covered by the ridges
// painted later.
Shape Mountain(Vec2 foot, float w, float h) {
  return Shape::Polygon({{foot.x - w, foot.y + 40},
                         {foot.x - w * 0.1f, foot.y - h},
                         {foot.x + w * 0.12f, foot.y - h * 0.9f},
                         {foot.x + w, foot.y + 40}})
      .Grown(6);
}

void TwoRidges(Canvas& c, const MapTheme& t, Ridge& farRidge, Ridge& nearRidge) {
  const float h = c.size().y;
  // Far before near, so the near ridge overlaps it. Both reach 2 pixels past the bottom edge of
  // the canvas.
  c.FillWrappedX(farRidge.Below(h + 2), Paint::Linear({0, h * 0.3f}, {0, h}, Lighter(t.far, 0.15f), t.far));
  c.FillWrappedX(nearRidge.Below(h + 2),
                 Paint::Linear({0, h * 0.5f}, {0, h}, Lighter(t.near, 0.12f), t.near));
}

}  // namespace

void MapScenery::Draw(Canvas& c, const MapTheme& t) {
  const float w = c.size().x, h = c.size().y;
  Ridge farRidge(w, h * 0.5f, {{2, 26, 0.3f}, {3, 14, 1.7f}, {7, 6, 0.4f}});
  Ridge nearRidge(w, h * 0.72f, {{1, 18, 2.1f}, {4, 12, 0.2f}, {9, 4, 1.0f}});
  const std::string_view n = t.name;

  if (n == "snow" || n == "sunset" || n == "storm" || n == "moonrise") {
    // Mountain ranges behind the hills.
    for (int i = 0; i < 5; ++i) {
      // Feet are 0.2 w apart and bases reach 0.14 w to either side, so the mountains merge into a
      // range. The first is centred at 0.06 w and crosses the left edge, which is why the fill
      // must wrap.
      const Vec2 foot{(i + 0.3f) * w / 5, h * 0.55f};
      const float peak = h * (0.32f + 0.1f * (i % 2));
      c.FillWrappedX(Mountain(foot, w * 0.14f, peak), Lighter(t.far, 0.2f));
      if (n == "snow") {
        // RoundRect takes a centre and half sizes, so this box reaches 0.3 of the peak height
        // below the summit and turns that part white.
        c.FillWrappedX(Mountain(foot, w * 0.14f, peak)
                           .Clipped(Shape::RoundRect({foot.x, foot.y - peak}, {w * 0.1f, peak * 0.3f}, 0)),
                       Hex(0xffffff));
      }
    }
  }
  if (n == "night") {
    // A city skyline with lit windows between the ridges.
    for (int i = 0; i < 14; ++i) {
      // The remainders stand in for random numbers: widths repeat after 5 buildings and heights
      // after 7, so no two of the 14 share both. `bw` is a half width (16 to 23), `bh` a full
      // height (70 to 202).
      const float bw = 16 + (i * 37 % 5) * 1.75f, bh = 70 + (i * 53 % 7) * 22;
      const Vec2 base{(i + 0.5f) * w / 14, h * 0.66f};
      c.FillWrappedX(Shape::RoundRect({base.x, base.y - bh / 2}, {bw, bh / 2}, 3), Lighter(t.far, 0.08f));
      // Rows are 22 pixels apart. A 70-pixel building gets 3 − 1 = 2 rows, which keeps the lowest
      // windows clear of its base.
      for (int row = 0; row < static_cast<int>(bh / 22) - 1; ++row) {
        for (int col = -1; col <= 1; col += 2) {
          if ((i + row + col) % 3 == 0) continue;
          c.FillWrappedX(
              Shape::RoundRect({base.x + col * bw * 0.45f, base.y - bh + 18 + row * 22}, {4, 6}, 1.5f),
              t.accent);
        }
      }
    }
  }
  // This has to come after the silhouettes, whose lower parts it covers, and before the landmarks,
  // which stand in front.
  TwoRidges(c, t, farRidge, nearRidge);

  if (n == "meadow") {
    Along(c, nearRidge, 6, t.seed, [&](Vec2 f, int i, float j) {
      c.FillWrappedX(RoundTree(f, 90 + 30 * j), i % 2 ? Hex(0x3fa83a) : Hex(0x4cb848));
    });
  } else if (n == "forest" || n == "snow") {
    Along(c, farRidge, 11, t.seed,
          [&](Vec2 f, int, float j) { c.FillWrappedX(Pine(f, 110 + 30 * j), Lighter(t.near, 0.1f)); });
    // Seed + 1 gives this row its own offsets, so it doesn't follow the pattern of the row behind.
    Along(c, nearRidge, 8, t.seed + 1, [&](Vec2 f, int, float j) {
      c.FillWrappedX(Pine(f, 130 + 40 * j), n == "snow" ? Hex(0x2f7a5a) : Hex(0x1f5a38));
      // The same pine is built again and clipped to a circle near its top. Its height formula must
      // match the green pine's, or the snow slips off the tree.
      if (n == "snow")
        c.FillWrappedX(Pine(f, 130 + 40 * j).Clipped(Shape::Circle({f.x, f.y - (130 + 40 * j) * 0.8f}, 30)),
                       Hex(0xffffff));
    });
  } else if (n == "desert") {
    c.FillWrappedX(Shape::Polygon({{w * 0.3f, h * 0.72f}, {w * 0.42f, h * 0.72f}, {w * 0.36f, h * 0.5f}}),
                   Hex(0xe8b060));
    // The shaded face lies over the right quarter of the pyramid and shares its apex, so it must
    // be filled second.
    c.FillWrappedX(Shape::Polygon({{w * 0.36f, h * 0.5f}, {w * 0.42f, h * 0.72f}, {w * 0.39f, h * 0.72f}}),
                   Hex(0xc88a40));
    Along(c, nearRidge, 4, t.seed, [&](Vec2 f, int, float j) {
      const float s = 60 + 20 * j;
      const Shape cactus = Shape::Union(
          {Shape::Capsule(f, {f.x, f.y - s}, s * 0.13f),
           Shape::Capsule({f.x - s * 0.3f, f.y - s * 0.5f}, {f.x - s * 0.3f, f.y - s * 0.75f}, s * 0.09f),
           Shape::Capsule({f.x - s * 0.3f, f.y - s * 0.5f}, {f.x, f.y - s * 0.5f}, s * 0.09f),
           Shape::Capsule({f.x + s * 0.28f, f.y - s * 0.38f}, {f.x + s * 0.28f, f.y - s * 0.6f}, s * 0.09f),
           Shape::Capsule({f.x + s * 0.28f, f.y - s * 0.38f}, {f.x, f.y - s * 0.38f}, s * 0.09f)});
      c.FillWrappedX(cactus, Hex(0x4aa04a));
    });
  } else if (n == "candy") {
    Along(c, nearRidge, 5, t.seed, [&](Vec2 f, int i, float) {
      const Vec2 top{f.x, f.y - 110};
      c.FillWrappedX(Shape::Capsule(f, top, 4), Hex(0xffffff));
      // With 5 lollipops, the first and last are both even, so two pink ones meet across the seam.
      if (i % 2 == 0) {
        c.FillWrappedX(Shape::Circle(top, 30), Hex(0xff6ab0));
        c.FillWrappedX(Shape::Ring(top, 18, 8), Hex(0xfff0a0));
        c.FillWrappedX(Shape::Circle(top, 6), Hex(0xfff0a0));
      } else {
        c.FillWrappedX(Shape::Circle(top, 26), Hex(0x7ae0ff));
        c.FillWrappedX(Shape::Ring(top, 14, 7), Hex(0xffffff));
      }
    });
  } else if (n == "storm") {
    Along(c, nearRidge, 3, t.seed, [&](Vec2 f, int, float) {
      const Vec2 hub{f.x, f.y - 120};
      c.FillWrappedX(
          Shape::Polygon({{f.x - 10, f.y}, {f.x + 10, f.y}, {hub.x + 3, hub.y}, {hub.x - 3, hub.y}}),
          Darker(t.near, 0.2f));
      for (int k = 0; k < 4; ++k) {
        // The 0.4 radian turn keeps the sails from lining up with the tower.
        const float a = k * kPi / 2 + 0.4f;
        c.FillWrappedX(Shape::Capsule(hub, {hub.x + std::cos(a) * 60, hub.y + std::sin(a) * 60}, 6),
                       Darker(t.near, 0.2f));
      }
    });
  } else if (n == "space" || n == "moonrise") {
    Along(c, nearRidge, 7, t.seed, [&](Vec2 f, int i, float) {
      const Color crystal = n == "space" ? Hex(0x6af0ff, 0.8f) : Hex(0xff9af0, 0.8f);
      const float s = 24 + (i % 3) * 10;
      c.FillWrappedX(Shape::Polygon({{f.x - s * 0.4f, f.y}, {f.x, f.y - s * 1.6f}, {f.x + s * 0.4f, f.y}}),
                     crystal);
    });
  } else if (n == "sunset") {
    Along(c, nearRidge, 3, t.seed, [&](Vec2 f, int, float) {
      std::vector<Shape> palm{Shape::Polyline({f, {f.x + 8, f.y - 60}, {f.x + 20, f.y - 120}}, 9)};
      const Vec2 top{f.x + 20, f.y - 120};
      for (int k = 0; k < 6; ++k) {
        // Angles run from −π to 0, the upper half circle. A frond's middle is raised by 8 and its
        // end lowered by 14, so it droops: the first goes through (−30, −8) to (−56, 14) from the
        // top.
        const float a = -kPi + k * kPi / 5;
        palm.push_back(Shape::Polyline({top,
                                        {top.x + std::cos(a) * 30, top.y + std::sin(a) * 20 - 8},
                                        {top.x + std::cos(a) * 56, top.y + std::sin(a) * 20 + 14}},
                                       8));
      }
      c.FillWrappedX(Shape::Union(palm), Darker(t.near, 0.3f));
    });
  }
}

}  // namespace inkroll::art
