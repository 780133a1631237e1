/*
 * Paints the sponsor artwork in software, pixel by pixel, into RGBA images. Shapes are given as
 * signed distances, and Over turns a distance into a soft-edged layer of colour, so every picture
 * is built from back to front by a series of Over calls. PaintEmblem works in its own square from
 * -1 to 1 with y up, while the images count y downwards; the card and banner painters convert
 * between the two. Store then writes the finished colour as bytes. The pictures hold no text:
 * AdStagePass draws that on top.
 */
#include "platform/adsdk/SponsorArt.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/adsdk/AdStage.h"

namespace adsdk {
namespace {

using engine::Color;

constexpr std::array<Sponsor, AdStage::kSponsorCount> kSponsors{{
    {"Pebble Tea", "Bubble tea with real pearls", "Order now", Color::FromBytes(92, 214, 196),
     Color::FromBytes(28, 122, 132), Color::FromBytes(255, 255, 255)},
    {"Kite & Co.", "Kites that love the wind", "Shop kites", Color::FromBytes(120, 196, 255),
     Color::FromBytes(255, 146, 72), Color::FromBytes(255, 255, 255)},
    {"Moonbeam", "Pillows for deep dreams", "Sleep better", Color::FromBytes(70, 60, 160),
     Color::FromBytes(160, 92, 200), Color::FromBytes(255, 244, 214)},
}};

// Signed distances (negative inside) in the emblem's square, coordinates -1..1, y up.
float Circle(float x, float y, float cx, float cy, float r) {
  return std::hypot(x - cx, y - cy) - r;
}
// hw and hh are half sizes and include the rounding. With half sizes 10 and 5 and rounding 2, the
// centre gives -3 - 2 = -5, the distance to the nearest edge. The square corner point (10, 5)
// gives about 2.83 - 2 = 0.83 and so lies outside, which is what rounds the corner.
float Box(float x, float y, float cx, float cy, float hw, float hh, float round) {
  const float qx = std::abs(x - cx) - hw + round;
  const float qy = std::abs(y - cy) - hh + round;
  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - round;
}
// Exactly zero on the outline but only roughly a distance elsewhere. The factor brings the slope
// near one unit per unit, so that Over still draws an edge about a pixel wide.
float Diamond(float x, float y, float cx, float cy, float hw, float hh) {
  return (std::abs(x - cx) / hw + std::abs(y - cy) / hh - 1.0f) * std::min(hw, hh) * 0.7f;
}

// Paints `c` over `dst` with coverage from a signed distance measured in pixels.
void Over(Color& dst, Color c, float distancePixels) {
  // The edge is one pixel wide: distance -0.5 or less covers fully, 0 covers half and 0.5 or more
  // not at all. The colour's own alpha scales the coverage.
  const float a = std::clamp(0.5f - distancePixels, 0.0f, 1.0f) * c.a;
  if (a <= 0.0f) return;
  dst.r += (c.r - dst.r) * a;
  dst.g += (c.g - dst.g) * a;
  dst.b += (c.b - dst.b) * a;
  // Alpha only grows: half coverage over half gives 0.75, and an opaque pixel stays opaque.
  dst.a = dst.a + a * (1.0f - dst.a);
}

// The emblem of a sponsor at (x, y) in its square; `px` is one pixel in emblem units.
void PaintEmblem(int sponsor, float x, float y, float px, Color& out) {
  // Over expects pixels, so the shape distances are multiplied by the number of pixels in one
  // emblem unit. This keeps edges equally sharp at any picture size.
  const float k = 1.0f / px;
  switch (sponsor) {
    case 0: {  // a cup of bubble tea with a straw
      Over(out, Color::FromBytes(255, 255, 255, 90), Circle(x, y, 0, 0, 0.95f) * k);
      Over(out, Color::FromBytes(250, 84, 120), Box(x, y, 0.18f, 0.62f, 0.05f, 0.32f, 0.04f) * k);
      // Later shapes cover earlier ones: the cup hides the lower end of the straw, the tea lies on
      // the cup and the pearls on the tea.
      Over(out, Color::FromBytes(255, 240, 214), Box(x, y, 0, -0.12f, 0.42f, 0.55f, 0.16f) * k);
      Over(out, Color::FromBytes(214, 160, 110), Box(x, y, 0, -0.28f, 0.38f, 0.36f, 0.14f) * k);
      Over(out, Color::FromBytes(250, 250, 250), Box(x, y, 0, 0.43f, 0.5f, 0.06f, 0.05f) * k);
      for (const auto& [cx, cy] : std::array<std::pair<float, float>, 6>{{{-0.22f, -0.52f},
                                                                          {0.0f, -0.55f},
                                                                          {0.22f, -0.52f},
                                                                          {-0.12f, -0.36f},
                                                                          {0.12f, -0.38f},
                                                                          {0.0f, -0.2f}}})
        Over(out, Color::FromBytes(64, 36, 30), Circle(x, y, cx, cy, 0.09f) * k);
      break;
    }
    case 1: {  // a kite with a bowed tail
      Over(out, Color::FromBytes(255, 255, 255, 90), Circle(x, y, 0, 0, 0.95f) * k);
      for (int i = 0; i < 4; ++i) {
        // The beads run from (-0.05, -0.42) to (0.19, -0.84). They come before the kite, so its
        // lower tip overlaps the first one.
        const float t = static_cast<float>(i);
        Over(out, Color::FromBytes(255, 236, 120),
             Circle(x, y, 0.08f * t - 0.05f, -0.42f - 0.14f * t, 0.06f) * k);
      }
      Over(out, Color::FromBytes(230, 60, 70), Diamond(x, y, 0, 0.18f, 0.45f, 0.62f) * k);
      // The same diamond is painted again for the right half and the lower left quarter, leaving
      // red only at the upper left. These cuts have no soft edge; the white bar painted last
      // covers the one along x = 0.
      if (x > 0) Over(out, Color::FromBytes(255, 200, 60), Diamond(x, y, 0, 0.18f, 0.45f, 0.62f) * k);
      if (y < 0.18f && x < 0)
        Over(out, Color::FromBytes(60, 90, 200), Diamond(x, y, 0, 0.18f, 0.45f, 0.62f) * k);
      Over(out, Color::FromBytes(255, 255, 255), Box(x, y, 0, 0.18f, 0.012f, 0.6f, 0.0f) * k);
      break;
    }
    default: {  // a crescent moon among stars
      Over(out, Color::FromBytes(255, 255, 255, 60), Circle(x, y, 0, 0, 0.95f) * k);
      // The larger of one distance and the negative of another cuts the second circle out of the
      // first. At (0.18, 0.16), the centre of the cut, the values are about -0.3 and 0.5, so the
      // point lies outside the moon.
      const float moon = std::max(Circle(x, y, -0.08f, 0, 0.6f), -Circle(x, y, 0.18f, 0.16f, 0.5f));
      Over(out, Color::FromBytes(255, 226, 120), moon * k);
      Over(out, Color::FromBytes(255, 255, 255), Circle(x, y, 0.5f, -0.42f, 0.06f) * k);
      Over(out, Color::FromBytes(255, 255, 255), Circle(x, y, 0.62f, 0.1f, 0.04f) * k);
      Over(out, Color::FromBytes(255, 255, 255), Circle(x, y, 0.3f, 0.6f, 0.05f) * k);
      break;
    }
  }
}

void Store(engine::Image& image, int x, int y, Color c) {
  // Rows follow one another with four bytes per pixel: in an image 100 wide, pixel (3, 2) starts
  // at byte 812. There is no bounds check, so x and y must lie inside the image.
  std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
  p[0] = static_cast<std::uint8_t>(std::lround(std::clamp(c.r, 0.0f, 1.0f) * 255.0f));
  p[1] = static_cast<std::uint8_t>(std::lround(std::clamp(c.g, 0.0f, 1.0f) * 255.0f));
  p[2] = static_cast<std::uint8_t>(std::lround(std::clamp(c.b, 0.0f, 1.0f) * 255.0f));
  p[3] = static_cast<std::uint8_t>(std::lround(std::clamp(c.a, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

// Any index is wrapped into the table, negative ones included: 4 gives entry 1, and -1 gives ((-1)
// + 3) % 3 = 2.
const Sponsor& SponsorAt(int index) {
  const int n = static_cast<int>(kSponsors.size());
  return kSponsors[static_cast<std::size_t>(((index % n) + n) % n)];
}

std::shared_ptr<const engine::Image> PaintSponsorCard(int sponsor, int width, int height) {
  // At least one pixel each way, which also keeps the divisions by width and height below from
  // dividing by zero.
  auto image = std::make_shared<engine::Image>(std::max(1, width), std::max(1, height));
  const Sponsor& s = SponsorAt(sponsor);
  const float w = static_cast<float>(image->width);
  const float h = static_cast<float>(image->height);
  const float round = 0.06f * w;
  // The smaller limit wins, so the emblem fits narrow and flat cards alike. A card 400 by 500
  // gives min(248, 210) = 210, centred at (200, 170).
  const float emblemSide = std::min(w * 0.62f, h * 0.42f);
  const float ex = w * 0.5f;
  const float ey = h * 0.34f;  // from the top
  const float bw = w * 0.6f;
  const float bh = h * 0.09f;
  const float by = h * 0.86f;
  for (int y = 0; y < image->height; ++y) {
    const float t = (static_cast<float>(y) + 0.5f) / h;
    const Color bg = Color::Lerp(s.top, s.bottom, t);
    for (int x = 0; x < image->width; ++x) {
      // Distances are measured from the centre of the pixel, hence the half.
      const float fx = static_cast<float>(x) + 0.5f;
      const float fy = static_cast<float>(y) + 0.5f;
      Color c = Color::Clear();
      Over(c, bg, Box(fx, fy, w * 0.5f, h * 0.5f, w * 0.5f, h * 0.5f, round));
      const float u = (fx - ex) / (emblemSide * 0.5f);
      // Negated because image rows run downwards and the emblem's y runs upwards.
      const float v = -(fy - ey) / (emblemSide * 0.5f);
      // The emblem square spans two units over emblemSide pixels, so one pixel is 2 / emblemSide
      // units.
      if (std::abs(u) <= 1.0f && std::abs(v) <= 1.0f) PaintEmblem(sponsor, u, v, 2.0f / emblemSide, c);
      // Rounding by half the height makes the button's ends full half circles.
      Over(c, Color::FromBytes(255, 255, 255), Box(fx, fy, w * 0.5f, by, bw * 0.5f, bh * 0.5f, bh * 0.5f));
      Store(*image, x, y, c);
    }
  }
  return image;
}

std::shared_ptr<const engine::Image> PaintSponsorBanner(int sponsor, int width, int height) {
  auto image = std::make_shared<engine::Image>(std::max(1, width), std::max(1, height));
  const Sponsor& s = SponsorAt(sponsor);
  const float h = static_cast<float>(image->height);
  const float side = h * 0.84f;
  // The emblem reaches from 0.18 to 1.02 of the strip height, which ends before the text space
  // that DrawBanner starts at 1.2.
  const float ex = h * 0.6f;
  const float ey = h * 0.5f;
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      const float fx = static_cast<float>(x) + 0.5f;
      const float fy = static_cast<float>(y) + 0.5f;
      Color c = Color::Lerp(s.top, s.bottom, fx / static_cast<float>(image->width));
      const float u = (fx - ex) / (side * 0.5f);
      const float v = -(fy - ey) / (side * 0.5f);
      if (std::abs(u) <= 1.0f && std::abs(v) <= 1.0f) PaintEmblem(sponsor, u, v, 2.0f / side, c);
      // A thin light edge along the top separates the strip from the game.
      if (fy < 3.0f) c = Color::Lerp(c, Color::White(), 0.6f);
      Store(*image, x, y, c);
    }
  }
  return image;
}

}  // namespace adsdk

namespace adsdk {

std::shared_ptr<const engine::Image> PaintCloseButton(int side) {
  auto image = std::make_shared<engine::Image>(std::max(1, side), std::max(1, side));
  const float s = static_cast<float>(image->width);
  const float r = s * 0.5f;
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      const float fx = static_cast<float>(x) + 0.5f - r;
      const float fy = static_cast<float>(y) + 0.5f - r;
      engine::Color c = engine::Color::Clear();
      // A faint dark disc set 3 percent of the side lower shows below the white one as its shadow.
      // Coordinates here are already pixels measured from the centre, so no scaling is needed
      // before Over.
      Over(c, engine::Color::FromBytes(0, 0, 0, 90), Circle(fx, fy, 0, s * 0.03f, r * 0.92f));
      Over(c, engine::Color::FromBytes(250, 250, 250), Circle(fx, fy, 0, 0, r * 0.86f));
      // The cross: two bars along the diagonals.
      const float u = (fx + fy) * 0.70710678f;
      // u and v are the pixel's coordinates turned by 45 degrees, so two upright boxes in them
      // appear as diagonal bars.
      const float v = (fx - fy) * 0.70710678f;
      // The smaller of two distances joins the shapes. Painting the cross as one shape gives the
      // crossing a single layer of colour.
      const float bar = std::min(Box(u, v, 0, 0, r * 0.42f, r * 0.07f, r * 0.07f),
                                 Box(u, v, 0, 0, r * 0.07f, r * 0.42f, r * 0.07f));
      Over(c, engine::Color::FromBytes(60, 60, 70), bar);
      Store(*image, x, y, c);
    }
  }
  return image;
}

}  // namespace adsdk
