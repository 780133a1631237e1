/*
 * Paints the shapes from IconGlyphs and registers the results in the art catalog. Each catalog
 * entry holds a callback that draws on the canvas it is given: plain icons go through Draw,
 * language badges through LanguageBadge. Both paint from back to front, with the dark rim made by
 * filling a grown copy before the light shape.
 */
#include "scenes/art/IconArt.h"

#include <cassert>
#include <cmath>
#include <numbers>
#include <string>

#include "scenes/art/IconGlyphs.h"
#include "scenes/art/Toon.h"

namespace inkroll::art {
namespace {

const Color kInk = Hex(0x2a1840);

// A language badge: a speech bubble in the language's colour with its script's mark.
void LanguageBadge(Canvas& c, Color color, const Shape& mark) {
  const Vec2 m = c.centre();
  // Joined before drawing, so that Toon::Body gets bubble and tail as one silhouette.
  const Shape bubble =
      Shape::Union({Shape::RoundRect({m.x, m.y - 6}, {50, 40}, 18),
                    Shape::Polygon({{m.x - 26, m.y + 26}, {m.x - 4, m.y + 26}, {m.x - 30, m.y + 50}})});
  Toon::Body(c, bubble, color, {.outline = 5, .shadow = 4, .gloss = 0.35f, .shade = 0.25f});
  c.Fill(mark.Grown(3), kInk);
  c.Fill(mark, Color::White());
}

}  // namespace

void IconArt::Draw(Canvas& c, std::string_view icon, Vec2 at, float size) {
  // 5% of the size, but at least 2 units: 80 gives 4, while 30 would give 1.5 and is raised to 2.
  const float rim = std::max(2.0f, size * 0.05f);
  const Shape glyph = IconGlyphs::Glyph(icon, at, size);
  c.Shadow(glyph.Grown(rim), {0, size * 0.04f}, size * 0.03f, Hex(0x2a1840, 0.35f));
  c.Fill(glyph.Grown(rim), kInk);
  c.Fill(glyph, Paint::Linear({0, at.y - size / 2}, {0, at.y + size / 2}, Hex(0xffffff), Hex(0xe4e8f8)));
  // A few icons carry a colour of their own on top of the glyph.
  if (icon == "sound_off" || icon == "vibration_off") {
    const Shape slash = Shape::Capsule({at.x - size * 0.36f, at.y - size * 0.36f},
                                       {at.x + size * 0.36f, at.y + size * 0.36f}, size * 0.06f);
    // The slash has its own dark rim, which separates it from the white glyph beneath.
    c.Fill(slash.Grown(rim), kInk);
    c.Fill(slash, Hex(0xff3a4a));
  } else if (icon == "ad") {
    c.Fill(Shape::Polygon({{at.x - size * 0.12f, at.y - size * 0.13f},
                           {at.x + size * 0.14f, at.y},
                           {at.x - size * 0.12f, at.y + size * 0.13f}}),
           Hex(0xff3a6a));
  } else if (icon == "magnet") {
    // The tips sit on the legs built by IconGlyphs::Magnet, at x ±0.25 and ending at y 0.34; move
    // both together.
    for (float side : {-1.0f, 1.0f}) {
      c.Fill(
          Shape::RoundRect({at.x + side * size * 0.25f, at.y + size * 0.27f}, {size * 0.1f, size * 0.07f}, 0),
          Hex(0xff3a4a));
    }
  } else if (icon == "gift") {
    c.Fill(Shape::RoundRect({at.x, at.y + size * 0.08f}, {size * 0.06f, size * 0.26f}, 0), Hex(0xff4a6a));
  }
}

void IconArt::Register(ArtCatalog& catalog) {
  for (std::string_view icon : kIcons) {
    // `icon` is captured by value because the loop variable is gone once the loop ends. Size 80 on
    // 96 leaves 8 units a side for rim and shadow.
    catalog.Add({"icon/" + std::string(icon), 96, 96, 100.0f, {0.5f, 0.5f}, [icon](Canvas& c) {
                   Draw(c, icon, c.centre(), 80);
                 }});
  }
  catalog.Add({"English", 128, 128, 100.0f, {0.5f, 0.5f}, [](Canvas& c) {
                 // (64, 58) is the middle of the bubble, which LanguageBadge places 6 units above
                 // the canvas centre.
                 LanguageBadge(c, Hex(0x3a8cff), IconGlyphs::LatinMark({64, 58}, 56));
               }});
  catalog.Add({"Chinese", 128, 128, 100.0f, {0.5f, 0.5f}, [](Canvas& c) {
                 LanguageBadge(c, Hex(0xff4a5a), IconGlyphs::HanMark({64, 58}, 56));
               }});
  catalog.Add({"Arabic", 128, 128, 100.0f, {0.5f, 0.5f}, [](Canvas& c) {
                 LanguageBadge(c, Hex(0x2fb86a), IconGlyphs::ArabicMark({64, 58}, 56));
               }});
}

}  // namespace inkroll::art
