/*
 * Paints the gift, the companion, the finish flag, the coins, and the hearts and stars of the
 * interface, and registers each under its catalog name. Register pairs every name with a canvas
 * size, scale, pivot and painter. Some painters build on others: both companion looks share
 * CompanionBody, Flag renders Pole and Cloth on canvases of their own and combines them, and the
 * pile and bag repeat the public Coin. Positions are mostly fixed pixels for the registered size,
 * and later calls paint over earlier ones.
 */
#include "scenes/art/PickupArt.h"

#include <cmath>
#include <numbers>

#include "scenes/art/Toon.h"

namespace inkroll::art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const Color kInk = Hex(0x2a1840);
// Zero shadow makes Toon::Body skip the shadow, which suits parts that lie on another part;
// kRaised is for the main bodies.
const Toon::Style kFlat{.outline = 4, .shadow = 0, .gloss = 0.3f, .shade = 0.25f};
const Toon::Style kRaised{.outline = 5, .shadow = 5, .gloss = 0.4f, .shade = 0.3f};

void Gift(Canvas& c) {
  const Vec2 m{64, 74};
  c.Glow(Shape::RoundRect(m, {48, 40}, 10), 12, Hex(0xfff4a0, 0.7f));
  const Shape box = Shape::RoundRect(m, {42, 36}, 8);
  const Shape lid = Shape::RoundRect({m.x, m.y - 36}, {50, 12}, 6);
  for (float side : {-1.0f, 1.0f}) {
    // The angle changes sign with the side, so the two loops mirror each other with their outer
    // ends lifted. They are painted first so that the lid and the knot cover their inner ends.
    const Vec2 loop{m.x + side * 20, m.y - 60};
    Toon::Body(c,
               Shape::Ellipse(loop, 18, 12)
                   .Rotated(loop, side * -0.5f)
                   .Minus(Shape::Ellipse(loop, 8, 4).Rotated(loop, side * -0.5f)),
               Hex(0xffd23f), kFlat);
  }
  Toon::Body(c, box, Hex(0xff4a6a), kRaised);
  Toon::Body(c, lid, Hex(0xff6a88), kFlat);
  c.Fill(Shape::RoundRect({m.x, m.y}, {10, 36}, 0), Hex(0xffd23f));
  c.Fill(Shape::RoundRect({m.x, m.y - 36}, {10, 12}, 0), Hex(0xffe46a));
  Toon::Body(c, Shape::Circle({m.x, m.y - 50}, 9), Hex(0xffd23f), kFlat);
}

void CompanionBody(Canvas& c, Vec2 m, bool flying) {
  const Color body = Hex(0x5ad0ff);
  if (flying) {
    for (float k : {0.0f, 1.0f, 2.0f}) {
      // The streaks trail on the -x side, behind the flying companion, which faces +x.
      c.Fill(Shape::Capsule({m.x - 70 + k * 6, m.y - 16 + k * 16}, {m.x - 44 + k * 4, m.y - 16 + k * 16}, 3),
             Color{1, 1, 1, 0.8f});
    }
  }
  const Vec2 wingRoot{m.x - 6, m.y - 4};
  const float wingTurn = flying ? -0.9f : 0.5f;
  // The wing turns around its root rather than its own middle, so the angle swings it: its centre
  // ends about 12 pixels below the root in flight and about 8 above it while waiting. The body
  // comes next and leaves only the tip showing.
  const Shape wing = Shape::Ellipse({wingRoot.x - 16, wingRoot.y}, 22, 12).Rotated(wingRoot, wingTurn);
  Toon::Body(c, wing, Hex(0xffffff), kFlat);
  Toon::Body(c, Shape::Circle(m, 32), body, kRaised);
  c.Fill(Shape::Ellipse({m.x + 4, m.y + 14}, 18, 13), Hex(0xd8f6ff));
  Toon::Body(c, Shape::Polygon({{m.x + 26, m.y - 6}, {m.x + 46, m.y + 2}, {m.x + 26, m.y + 10}}),
             Hex(0xffb020), kFlat);
  c.Fill(Shape::Star({m.x - 4, m.y - 34}, 5, 12, 6), Hex(0xffd23f));
  c.Fill(Shape::Star({m.x - 4, m.y - 34}, 5, 12, 6).Outline(3), kInk);
  if (flying) {
    c.Fill(Shape::Circle({m.x + 14, m.y - 8}, 6), kInk);
    c.Fill(Shape::Circle({m.x + 12, m.y - 10}, 2.2f), Color::White());
  } else {
    // The rectangle starts at m.y - 10 and so keeps only the lower arc of the ring, which reads as
    // a closed eye.
    c.Fill(Shape::Ring({m.x + 12, m.y - 12}, 6, 3).Clipped(Shape::RoundRect({m.x + 12, m.y - 4}, {10, 6}, 0)),
           kInk);
  }
  c.Fill(Shape::Ellipse({m.x + 4, m.y + 2}, 6, 4), Hex(0xff7a9a, 0.6f));
}

void CompanionWait(Canvas& c) {
  const Vec2 m{60, 70};
  c.Fill(Shape::Circle(m, 54),
         Paint::Radial(m, 54,
                       {{0, Hex(0xffffff, 0.0f)}, {0.8f, Hex(0xbff4ff, 0.25f)}, {1, Hex(0xe8fdff, 0.7f)}}));
  CompanionBody(c, m, false);
  for (int k = 0; k < 2; ++k) {
    // The first letter is centred at (98, 28) with half size 5, the second at (110, 14) with half
    // size 7, so they grow as they rise.
    const Vec2 z{98.0f + k * 12, 28.0f - k * 14};
    const float s = 5.0f + k * 2;
    c.Fill(
        Shape::Polyline({{z.x - s, z.y - s}, {z.x + s, z.y - s}, {z.x - s, z.y + s}, {z.x + s, z.y + s}}, 3),
        kInk);
  }
}

void CompanionFly(Canvas& c) {
  // The centre sits right of the middle to leave room for the streaks: the longest starts at 72 -
  // 70 = 2, while the beak's tip reaches 72 + 46 = 118.
  CompanionBody(c, {72, 68}, true);
}

void Pole(Canvas& c) {
  const float x = c.size().x / 2, h = c.size().y;
  // For a height of 320 the shaft runs from 22 to 314, overlapping the knob (down to 24) and the
  // foot (from 306), so no gap opens between the parts.
  Toon::Body(c, Shape::RoundRect({x, h / 2 + 8}, {6, h / 2 - 14}, 6), Hex(0xe8ecf8), kFlat);
  Toon::Body(c, Shape::Circle({x, 14}, 10), Hex(0xffd23f), kFlat);
  Toon::Body(c, Shape::RoundRect({x, h - 8}, {18, 6}, 4), Hex(0x8a94b8), kFlat);
}

void Cloth(Canvas& c) {
  const float w = c.size().x, h = c.size().y;
  auto wave = [w](float x) { return std::sin(x / w * 2 * kPi) * 6; };
  // Only the four corners follow the wave, so the outline has straight edges; the ripple comes
  // from the cells and the shading.
  const Shape cloth = Shape::Polygon(
      {{4, 6 + wave(4)}, {w - 6, 6 + wave(w - 6)}, {w - 6, h - 8 + wave(w - 6)}, {4, h - 8 + wave(4)}});
  Toon::Rim(c, cloth, Hex(0xffffff), 4);
  c.SetClip(cloth);
  const int cols = 6, rows = 4;
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < cols; ++i) {
      const float x = 4 + (i + 0.5f) * (w - 10) / cols;
      const float y = 6 + (j + 0.5f) * (h - 14) / rows + wave(x);
      // At 160 by 110 a cell's share is 25 by 24 pixels, but it is drawn 26 by 30. The surplus
      // closes the gaps that the wave and the tilt would open between neighbours. The cosine is
      // the slope of the sine, so the cells lean with the ripple.
      c.Fill(Shape::RoundRect({x, y}, {(w - 10) / cols / 2 + 0.5f, (h - 14) / rows / 2 + 3}, 0)
                 .Rotated({x, y}, std::cos(x / w * 2 * kPi) * 0.12f),
             (i + j) % 2 ? kInk : Hex(0xffffff));
    }
  }
  // Alternating light and dark bands suggest folds. They must come after the cells and before the
  // clip is cleared.
  c.Fill(cloth, Paint::Linear({0, 0}, {w, 0},
                              {{0, Color{1, 1, 1, 0.15f}},
                               {0.3f, Color{0, 0, 0, 0.1f}},
                               {0.6f, Color{1, 1, 1, 0.15f}},
                               {1, Color{0, 0, 0, 0.15f}}}));
  c.ClearClip();
}

void Flag(Canvas& c) {
  Canvas pole(48, 320);
  Pole(pole);
  Canvas cloth(160, 110);
  Cloth(cloth);
  // Compose the two: cloth hangs from the top of the pole.
  const auto poleImage = pole.ToImage(), clothImage = cloth.ToImage();
  auto sampler = [](const engine::Image& img, Vec2 at) {
    // The paint refers to the image without copying it, so the image must outlive the paint; both
    // images are locals that last until Flag returns.
    return Paint(Paint::Function([&img, at](Vec2 p) {
      const int x = static_cast<int>(p.x - at.x), y = static_cast<int>(p.y - at.y);
      if (x < 0 || y < 0 || x >= img.width || y >= img.height) return Color::Clear();
      // Pixels are stored row by row with four bytes each; the cast widens the sum before it is
      // multiplied.
      const std::uint8_t* s = &img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4];
      return Color::FromBytes(s[0], s[1], s[2], s[3]);
    }));
  };
  // The rectangle covers x 26 to 186 and y 25 to 135, exactly the cloth image placed at (26, 25).
  // The offset and the rectangle have to move together.
  c.Fill(Shape::RoundRect({106, 80}, {80, 55}, 0), sampler(clothImage, {26, 25}));
  // Painted last so the pole hides the cloth's left edge at x = 26 + 4 = 30, where the shaft's own
  // side lies.
  c.Fill(Shape::RoundRect({24, 160}, {24, 160}, 0), sampler(poleImage, {0, 0}));
}

}  // namespace

// The rim adds 4 pixels outside r whatever the radius, so a coin of radius 40 takes up 44 from its
// centre. The other measures scale with r.
void PickupArt::Coin(Canvas& c, Vec2 m, float r) {
  Toon::Rim(c, Shape::Circle(m, r), Hex(0xffb020), 4);
  c.Fill(Shape::Circle(m, r), Paint::Linear({m.x, m.y - r}, {m.x, m.y + r}, Hex(0xffe86a), Hex(0xf0a020)));
  // The inner disc runs from dark to light, against the outer one, so it looks pressed into the
  // coin.
  c.Fill(Shape::Circle(m, r * 0.74f),
         Paint::Linear({m.x, m.y - r}, {m.x, m.y + r}, Hex(0xf8b830), Hex(0xffe060)));
  c.Fill(Shape::Star(m, 5, r * 0.5f, r * 0.22f), Hex(0xfff6b0));
  c.Fill(Shape::Star(m, 5, r * 0.5f, r * 0.22f).Outline(r * 0.06f), Hex(0xe09010));
  Toon::Gloss(c, Shape::Circle(m, r), 0.5f);
}

namespace {

void CoinPile(Canvas& c) {
  for (int row = 0; row < 3; ++row) {
    for (int i = 0; i <= 2 - row; ++i) {
      // Rows hold 3, 2 and 1 coins, centred on x = 64: 28, 64, 100, then 46, 82, then 64. Going
      // upwards lets each row overlap the one below.
      const float x = 64 + (i - (2 - row) / 2.0f) * 36, y = 98 - row * 26;
      PickupArt::Coin(c, {x, y}, 22);
    }
  }
}

void CoinBag(Canvas& c) {
  const Vec2 m{64, 80};
  // The neck is 36 pixels wide at the top and 16 at the bottom, where it sinks into the circle;
  // growing it by 4 rounds its corners.
  const Shape bag = Shape::Union(
      {Shape::Circle(m, 40),
       Shape::Polygon({{m.x - 18, m.y - 44}, {m.x + 18, m.y - 44}, {m.x + 8, m.y - 26}, {m.x - 8, m.y - 26}})
           .Grown(4)});
  Toon::Body(c, bag, Hex(0x5ec26a), kRaised);
  c.Fill(Shape::Capsule({m.x - 16, m.y - 30}, {m.x + 16, m.y - 30}, 4), Hex(0xffd23f));
  PickupArt::Coin(c, {m.x, m.y + 6}, 20);
  PickupArt::Coin(c, {m.x + 36, m.y + 30}, 16);
}

void Heart(Canvas& c, bool full) {
  const Shape heart = Shape::Heart({64, 66}, 100);
  if (full) {
    Toon::Body(c, heart, Hex(0xff3a5a), kRaised);
    c.Fill(Shape::Ellipse({42, 44}, 9, 6).Rotated({42, 44}, -0.6f), Color{1, 1, 1, 0.8f});
  } else {
    Toon::Body(c, heart, Hex(0xc8c4dc), {.outline = 5, .shadow = 0, .gloss = 0.2f, .shade = 0.2f});
    c.Fill(Shape::Heart({64, 66}, 70), Hex(0xa8a4c0, 0.6f));
  }
}

void Star(Canvas& c, bool lit) {
  // A five-pointed star reaches 58 + 4 = 62 up but only about 51 down, so its centre is lowered by
  // 4. With the outline of 5, the top tip still stays 1 pixel inside the canvas.
  const Vec2 m{64, 68};
  const Shape star = Shape::Star(m, 5, 58, 28).Grown(4);
  if (lit) {
    c.Glow(star, 10, Hex(0xfff08a, 0.6f));
    Toon::Body(c, star, Hex(0xffc83a), kRaised);
    c.Fill(Shape::Star({m.x, m.y + 4}, 5, 30, 14), Hex(0xffe46a));
  } else {
    Toon::Body(c, star, Hex(0xb8b4cc), {.outline = 5, .shadow = 0, .gloss = 0.2f, .shade = 0.2f});
  }
}

}  // namespace

void PickupArt::Register(ArtCatalog& catalog) {
  catalog.Add({"pickup/gift", 128, 128, kPixelsPerUnit, {0.5f, 0.5f}, Gift});
  catalog.Add({"companion/wait", 128, 128, kPixelsPerUnit, {0.5f, 0.5f}, CompanionWait});
  catalog.Add({"companion/fly", 128, 128, kPixelsPerUnit, {0.5f, 0.5f}, CompanionFly});
  catalog.Add({"finish/pole", 48, 320, kPixelsPerUnit, {0.5f, 0.0f}, Pole});
  catalog.Add({"finish/cloth", 160, 110, kPixelsPerUnit, {0.0f, 0.5f}, Cloth});
  // The pivot is the foot of the pole, whose axis is at x = 24 of 190, so the flag stands where
  // the pole alone would.
  catalog.Add({"finish/flag", 190, 320, kPixelsPerUnit, {24.0f / 190.0f, 0.0f}, Flag});
  catalog.Add({"coin/gold", 96, 96, kPixelsPerUnit, {0.5f, 0.5f}, [](Canvas& c) {
                 PickupArt::Coin(c, c.centre(), 40);
               }});
  catalog.Add({"coin/pile", 128, 128, kPixelsPerUnit, {0.5f, 0.5f}, CoinPile});
  catalog.Add({"coin/bag", 128, 128, kPixelsPerUnit, {0.5f, 0.5f}, CoinBag});
  catalog.Add({"ui/heart_full", 128, 128, 100.0f, {0.5f, 0.5f}, [](Canvas& c) { Heart(c, true); }});
  catalog.Add({"ui/heart_empty", 128, 128, 100.0f, {0.5f, 0.5f}, [](Canvas& c) { Heart(c, false); }});
  catalog.Add({"ui/star_lit", 128, 128, 100.0f, {0.5f, 0.5f}, [](Canvas& c) { Star(c, true); }});
  catalog.Add({"ui/star_unlit", 128, 128, 100.0f, {0.5f, 0.5f}, [](Canvas& c) { Star(c, false); }});
}

}  // namespace inkroll::art
