/*
 * Registers one recipe per ball skin, plus the shield bubble, in the art catalog. A skin's index
 * selects both its name and its pattern function, and the recipe's draw function passes that
 * pattern to DrawBall. DrawBall owns the frame, the clip and the shading, so a pattern only has to
 * fill the disc.
 */
#include "scenes/art/BallArt.h"

#include <cassert>
#include <cmath>
#include <numbers>

#include "scenes/art/BallPatterns.h"
#include "scenes/art/Toon.h"

namespace inkroll::art {
namespace {

// The order is the store order and must match kPatterns entry by entry, since both are read with
// the same index. An entry left out would shift the later ones and leave an empty name at the end.
constexpr std::array<std::string_view, BallArt::kSkinCount> kNames = {
    "classic", "smile",   "football", "basketball", "tennis", "beach", "eight",  "watermelon", "orange",
    "kiwi",    "earth",   "mars",     "moon",       "sun",    "panda", "frog",   "donut",      "cookie",
    "ladybug", "eyeball", "galaxy",   "disco",      "lava",   "mint",  "rainbow"};

using Pattern = void (*)(Canvas&, Vec2, float);

constexpr std::array<Pattern, BallArt::kSkinCount> kPatterns = {
    &BallPatterns::Classic, &BallPatterns::Smile,  &BallPatterns::Football, &BallPatterns::Basketball,
    &BallPatterns::Tennis,  &BallPatterns::Beach,  &BallPatterns::Eight,    &BallPatterns::Watermelon,
    &BallPatterns::Orange,  &BallPatterns::Kiwi,   &BallPatterns::Earth,    &BallPatterns::Mars,
    &BallPatterns::Moon,    &BallPatterns::Sun,    &BallPatterns::Panda,    &BallPatterns::Frog,
    &BallPatterns::Donut,   &BallPatterns::Cookie, &BallPatterns::Ladybug,  &BallPatterns::Eyeball,
    &BallPatterns::Galaxy,  &BallPatterns::Disco,  &BallPatterns::Lava,     &BallPatterns::Mint,
    &BallPatterns::Rainbow};

// Every skin shares the frame: a dark rim, the pattern clipped to the disc, then one
// sphere shading so that all balls are lit alike.
void DrawBall(Canvas& canvas, Pattern pattern) {
  const Vec2 c = canvas.centre();
  const float r = BallArt::kBodyRadius;
  const Shape disc = Shape::Circle(c, r);
  // The rim reaches 58 + 4 = 62 pixels, leaving 2 pixels free on each side of the 128-pixel
  // square. It is filled before the clip is set, which would otherwise cut it off.
  canvas.Fill(Shape::Circle(c, r + 4), Hex(0x2a1840));
  canvas.SetClip(disc);
  pattern(canvas, c, r);
  // Shaded while the clip is still on, so the light stays inside the body and off the rim.
  Toon::SphereShade(canvas, c, r, 1.0f);
  canvas.ClearClip();
}

}  // namespace

const std::array<std::string_view, BallArt::kSkinCount>& BallArt::SkinNames() {
  return kNames;
}

std::string BallArt::SkinName(int index) {
  assert(index >= 0 && index < kSkinCount && "ball skin index out of range");
  return "ball/" + std::string(kNames[static_cast<std::size_t>(index)]);
}

void BallArt::Register(ArtCatalog& catalog) {
  for (int i = 0; i < kSkinCount; ++i) {
    // The pattern pointer is copied into the draw function, so the recipe does not refer to the
    // loop variable.
    catalog.Add({SkinName(i),
                 kTextureSize,
                 kTextureSize,
                 kPixelsPerUnit,
                 {0.5f, 0.5f},
                 [pattern = kPatterns[static_cast<std::size_t>(i)]](Canvas& c) { DrawBall(c, pattern); }});
  }
  // The protective bubble shown around the ball after a revive.
  catalog.Add({"ball/shield", 192, 192, kPixelsPerUnit, {0.5f, 0.5f}, [](Canvas& c) {
                 const Vec2 m = c.centre();
                 c.Glow(Shape::Ring(m, 84, 6), 8, Hex(0x7fe8ff, 0.6f));
                 // Clear in the middle and denser towards the edge, so the ball stays visible
                 // through the bubble. The radius of 86 leaves 10 pixels to the border of the
                 // 192-pixel square.
                 c.Fill(Shape::Circle(m, 86), Paint::Radial(m, 86,
                                                            {{0, Hex(0x9ff3ff, 0.0f)},
                                                             {0.75f, Hex(0x9ff3ff, 0.12f)},
                                                             {1, Hex(0xd8fbff, 0.55f)}}));
                 c.Fill(Shape::Ring(m, 84, 4), Hex(0xe8fdff, 0.9f));
                 c.Fill(Shape::Ellipse({m.x - 34, m.y - 46}, 26, 12).Rotated({m.x - 34, m.y - 46}, -0.6f),
                        Color{1, 1, 1, 0.6f});
               }});
}

}  // namespace inkroll::art
