/*
 * Paints the surface of each line skin so that the left and right ends of the canvas meet without
 * a seam. A method covers the canvas with colour, gradient, bands or noise, and some then lay
 * shapes over it, later fills on top. The seam stays hidden because gradients and bands don't
 * change along x, noise is given the tile width as its period, and Repeat wraps shapes over the
 * ends. Zebra and Electric fit a whole number of periods into the width instead.
 */
#include "scenes/art/LinePatterns.h"

#include <cmath>
#include <numbers>

#include "scenes/art/Noise.h"

namespace inkroll::art {
namespace {

// Reaches 4 pixels past the canvas on each side, so the shape's own border can't show at the rim
// of the tile.
Shape Whole(const Canvas& c) {
  return Shape::RoundRect(c.centre(), c.size() * 0.5f + Vec2{4, 4}, 0);
}

// A plain colour with grain that repeats along the tile.
void Grain(Canvas& c, Color base, unsigned seed, float cell, float amount) {
  const Noise n(seed, cell, c.size().x);
  c.Fill(Whole(c), Paint(base).Shaded([n](Vec2 p) { return n.Fractal(p, 3); }, amount));
}

// Shapes repeated `count` times along the tile, wrapping over its ends.
void Repeat(Canvas& c, int count, const std::function<Shape(float x, int i)>& make, const Paint& paint) {
  // Each shape sits in the middle of an equal slot: four on 64 pixels stand at 8, 24, 40 and 56,
  // so the step across the seam is 16 like the others. With an odd count, shapes that alternate by
  // index have two of the same kind meeting at the seam.
  for (int i = 0; i < count; ++i) c.FillWrappedX(make((i + 0.5f) * c.size().x / count, i), paint);
}

}  // namespace

void LinePatterns::Ink(Canvas& c) {
  Grain(c, Hex(0x26306a), 1, 8, 0.15f);
}

void LinePatterns::Pencil(Canvas& c) {
  const Noise n(2, 3, c.size().x);
  // Tripling y makes the noise change faster across the line than along it, which draws it out
  // into lengthwise streaks. x stays unscaled so that the noise still repeats with the tile.
  c.Fill(Whole(c), Paint(Hex(0x5a6078)).Shaded([n](Vec2 p) { return n.At({p.x, p.y * 3}); }, 0.35f));
}

void LinePatterns::Crayon(Canvas& c) {
  const Noise n(3, 4, c.size().x);
  c.Fill(Whole(c), Paint(Hex(0xff4a5a)).Shaded([n](Vec2 p) { return n.Fractal({p.x, p.y * 4}, 3); }, 0.4f));
}

void LinePatterns::Marker(Canvas& c) {
  c.Fill(Whole(c), Paint::Linear({0, 0}, {0, c.size().y},
                                 {{0, Hex(0x2a6ae0)}, {0.5f, Hex(0x4aa0ff)}, {1, Hex(0x2a6ae0)}}));
}

void LinePatterns::Rainbow(Canvas& c) {
  const unsigned bands[] = {0xff4a5a, 0xff9a2e, 0xffe03c, 0x5ed36a, 0x3aa7ff, 0x9a5cff};
  const float h = c.size().y / 6;
  for (int i = 0; i < 6; ++i) {
    // The extra half pixel on each side makes neighbouring bands overlap, so no gap opens between
    // them where h isn't whole, as with 32 / 6 = 5.33.
    c.Fill(Shape::RoundRect({c.centre().x, (i + 0.5f) * h}, {c.size().x, h * 0.5f + 0.5f}, 0), Hex(bands[i]));
  }
}

void LinePatterns::CandyCane(Canvas& c) {
  c.Fill(Whole(c), Hex(0xfff8f8));
  const float h = c.size().y;
  Repeat(
      c, 4,
      [h](float x, int) {
        // A slanted stripe 8 pixels wide. At a height of 32 its foot spans x - 22 to x - 14 and
        // its top x + 14 to x + 22, so the outer stripes cross the tile ends and rely on the
        // wrapping.
        return Shape::Polygon({{x - 6 - h * 0.5f, h + 2},
                               {x + 2 - h * 0.5f, h + 2},
                               {x + 6 + h * 0.5f, -2},
                               {x - 2 + h * 0.5f, -2}});
      },
      Hex(0xf02a40));
}

void LinePatterns::Wood(Canvas& c) {
  const Noise n(6, 10, c.size().x);
  c.Fill(Whole(c), Paint(Paint::Function([n](Vec2 p) {
           // Noise bends sine bands that run along the line, about 7 pixels apart (2π / 0.9).
           // Squaring pulls values towards 0, 0.5 becoming 0.25, so the first colour takes more
           // room than the second.
           const float ring = 0.5f + 0.5f * std::sin(p.y * 0.9f + n.Fractal(p, 2) * 3);
           return Mix(Hex(0xb87a44), Hex(0x8a5430), ring * ring);
         })));
}

void LinePatterns::Grass(Canvas& c) {
  c.Fill(Whole(c), Paint::Linear({0, 0}, {0, c.size().y}, Hex(0x7ae05a), Hex(0x3a9a3a)));
  const float h = c.size().y;
  Repeat(
      c, 8,
      [h](float x, int i) {
        // Even blades lean left and odd ones right. Tips cycle through 0.2, 0.3 and 0.4 of the
        // height, measured from the top, so the smallest value is the tallest blade.
        const float lean = (i % 2 ? 3.0f : -3.0f);
        return Shape::Polygon({{x - 3, h}, {x + 3, h}, {x + lean, h * (0.2f + 0.1f * (i % 3))}});
      },
      Hex(0x2f8a30));
}

void LinePatterns::Ice(Canvas& c) {
  c.Fill(Whole(c), Paint::Linear({0, 0}, {0, c.size().y}, Hex(0xdaf8ff), Hex(0x7ad0f0)));
  const float h = c.size().y;
  Repeat(
      c, 3,
      [h](float x, int) {
        return Shape::Capsule({x - 6, h * 0.75f}, {x + 6, h * 0.25f}, 1.6f);
      },
      Color{1, 1, 1, 0.9f});
}

void LinePatterns::Lava(Canvas& c) {
  const Noise n(9, 12, c.size().x);
  c.Fill(Whole(c), Paint(Paint::Function([n](Vec2 p) {
           // Noise passes through zero along winding lines, so its absolute value is small there
           // and they become the glowing cracks. Both mixes give the same orange at 0.12, which
           // avoids a visible step; the dark crust is reached at 0.12 + 1/4 = 0.37.
           const float v = std::abs(n.Fractal(p, 3));
           return v < 0.12f ? Mix(Hex(0xfff06a), Hex(0xff5a1a), v / 0.12f)
                            : Mix(Hex(0xff5a1a), Hex(0x4a1a20), (v - 0.12f) * 4);
         })));
}

void LinePatterns::Gold(Canvas& c) {
  c.Fill(
      Whole(c),
      Paint::Linear({0, 0}, {0, c.size().y},
                    {{0, Hex(0xfff0a0)}, {0.35f, Hex(0xffc83a)}, {0.7f, Hex(0xc88a1a)}, {1, Hex(0xffd860)}}));
  Repeat(
      c, 2,
      [](float x, int i) {
        return Shape::Star({x, i % 2 ? 11.0f : 20.0f}, 4, 6, 1.5f);
      },
      Hex(0xffffff));
}

void LinePatterns::Zebra(Canvas& c) {
  c.Fill(Whole(c), Hex(0xfafaff));
  // Four wavy bands per tile, bending across the line like a zebra's stripes.
  const float period = c.size().x / 4, h = c.size().y;
  // The shape is given directly as a function of the point. The phase gains a full turn per period
  // and four over the tile, so the ends match. The inner sine shifts the stripes by up to 0.18 *
  // 16 = 2.9 pixels halfway across the line and hardly at all at its edges.
  c.Fill({[period, h](Vec2 p) {
            const float phase =
                2 * std::numbers::pi_v<float> * (p.x / period + 0.18f * std::sin(p.y / h * 3.2f));
            // Multiplying by period / 2π undoes the steepness of the phase, so the value changes
            // by about one per pixel at a stripe's edge, as a distance should.
            return (0.1f - std::sin(phase)) * period / (2 * std::numbers::pi_v<float>);
          },
          Whole(c).bounds, false},
         Hex(0x1e1a2e));
}

void LinePatterns::Neon(Canvas& c) {
  c.Fill(Whole(c), Paint::Linear({0, 0}, {0, c.size().y},
                                 {{0, Hex(0xff2a9a)},
                                  {0.35f, Hex(0xff8ad0)},
                                  {0.5f, Hex(0xffffff)},
                                  {0.65f, Hex(0xff8ad0)},
                                  {1, Hex(0xff2a9a)}}));
}

void LinePatterns::Dots(Canvas& c) {
  c.Fill(Whole(c), Hex(0x8a4aff));
  Repeat(
      c, 4,
      [](float x, int i) {
        // The count is even, so high and low dots alternate across the seam too.
        return Shape::Circle({x, i % 2 ? 10.0f : 22.0f}, 4.5f);
      },
      Hex(0xfff4ff));
}

void LinePatterns::Chocolate(Canvas& c) {
  c.Fill(Whole(c), Hex(0x5a3222));
  const float h = c.size().y;
  Repeat(
      c, 4,
      [h](float x, int) {
        // Pieces 13 pixels wide at steps of 16 leave 3-pixel grooves of the dark base between
        // them.
        return Shape::RoundRect({x, h * 0.5f}, {6.5f, h * 0.36f}, 3);
      },
      Hex(0x7a4a32));
}

void LinePatterns::Stars(Canvas& c) {
  c.Fill(Whole(c), Paint::Linear({0, 0}, {0, c.size().y}, Hex(0x2a2a80), Hex(0x14144a)));
  Repeat(
      c, 2,
      [](float x, int i) {
        return Shape::Star({x, i % 2 ? 12.0f : 19.0f}, 5, 8, 3.5f);
      },
      Hex(0xffe04a));
  Repeat(
      c, 4,
      [](float x, int i) {
        // The shift puts the last dot at x 64, right on the seam, where wrapping supplies its
        // other half.
        return Shape::Circle({x + 8, i % 2 ? 24.0f : 8.0f}, 1.3f);
      },
      Hex(0xffffff));
}

void LinePatterns::Leopard(Canvas& c) {
  c.Fill(Whole(c), Hex(0xf0b860));
  Repeat(
      c, 3,
      [](float x, int i) {
        return Shape::Ring({x, i % 2 ? 10.0f : 21.0f}, 4.5f, 3);
      },
      Hex(0x4a2a1a));
  // Count and heights must match those of the rings above, or the lighter centres slip out of
  // them.
  Repeat(
      c, 3,
      [](float x, int i) {
        return Shape::Circle({x, i % 2 ? 10.0f : 21.0f}, 3);
      },
      Hex(0xc88a40));
}

void LinePatterns::Electric(Canvas& c) {
  c.Fill(Whole(c), Paint::Linear({0, 0}, {0, c.size().y},
                                 {{0, Hex(0x1a3a8a)}, {0.5f, Hex(0x2a8aff)}, {1, Hex(0x1a3a8a)}}));
  const float w = c.size().x, h = c.size().y;
  std::vector<Vec2> zig;
  // The line starts one step before the tile and ends one after it, keeping its ends out of sight.
  // Points 0 and 8 are both low, so the zigzag joins at the seam. -1 % 2 is -1 in C++, which still
  // counts as odd here.
  for (int i = -1; i <= 9; ++i) zig.push_back({i * w / 8, i % 2 ? h * 0.3f : h * 0.7f});
  c.Fill(Shape::Polyline(zig, 3.5f), Hex(0xdaffff));
  c.Glow(Shape::Polyline(zig, 2), 4, Hex(0x8af0ff, 0.6f));
}

}  // namespace inkroll::art
