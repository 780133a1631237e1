/*
 * Paints small pictures in code and wraps each one as a sprite. Apart from the plain white square,
 * a picture is built up by calls to Paint, each blending a shape over the earlier ones, so the
 * order of the calls is part of the drawing. Shapes are functions giving the distance to an edge
 * in pixels, with y growing downwards. The pixels per unit passed to Make fix the size in the
 * world, which the scene's scales and tile widths rely on.
 */
#include "app/DemoArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "platform/engine/core/Color.h"

namespace app {

namespace {

using engine::Color;
using engine::Image;
using engine::Sprite;
using engine::SpriteRef;
using engine::Vec2;

constexpr float kPi = std::numbers::pi_v<float>;

// Paints `color(x, y)` over the image where the signed distance `sdf(x, y)` (pixels,
// negative inside) covers a pixel, with one pixel of anti-aliasing, blending over what is
// already there.
void Paint(Image& img, const std::function<float(Vec2)>& sdf, const std::function<Color(Vec2)>& color) {
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      // Sampled at the pixel's centre. A centre right on the edge gets coverage 0.5, one half a
      // pixel inside gets 1, and one half a pixel outside gets 0.
      const Vec2 p{x + 0.5f, y + 0.5f};
      const float coverage = std::clamp(0.5f - sdf(p), 0.0f, 1.0f);
      if (coverage <= 0.0f) continue;
      const Color c = color(p);
      const float a = c.a * coverage;
      std::uint8_t* px = &img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4];
      const float dstA = px[3] / 255.0f;
      // Source-over blending with colours stored unmultiplied by alpha, hence the division by the
      // resulting alpha. Painting at alpha 0.5 over an opaque pixel gives alpha 1 and the plain
      // average of the two colours.
      const float outA = a + dstA * (1.0f - a);
      auto mix = [&](int i, float src) {
        const float dst = px[i] / 255.0f;
        const float v = outA > 0.0f ? (src * a + dst * dstA * (1.0f - a)) / outA : 0.0f;
        px[i] = static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
      };
      mix(0, c.r);
      mix(1, c.g);
      mix(2, c.b);
      px[3] = static_cast<std::uint8_t>(outA * 255.0f + 0.5f);
    }
  }
}

std::function<Color(Vec2)> Flat(Color c) {
  return [c](Vec2) { return c; };
}

std::function<float(Vec2)> Circle(Vec2 centre, float radius) {
  return [=](Vec2 p) { return Vec2::Distance(p, centre) - radius; };
}

SpriteRef Make(std::string name, Image img, float ppu, Vec2 pivot = {0.5f, 0.5f}) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  sprite->image = std::make_shared<const Image>(std::move(img));
  sprite->pixelsPerUnit = ppu;
  sprite->pivot = pivot;
  return sprite;
}

// A band of hills along the image's width whose outline repeats exactly every width.
Image Hills(int w, int h, float baseline, float amplitude, Color top, Color body, bool grass) {
  Image img(w, h);
  // The two sines make one and three whole turns across the width, so the outline meets itself at
  // the seam; a fractional factor would leave a step there. The weights add up to 1, which keeps
  // the outline within baseline plus or minus amplitude, 42 to 78 px for the ground.
  auto surface = [=](float x) {
    const float t = x / static_cast<float>(w) * 2.0f * kPi;
    return baseline + amplitude * (0.6f * std::sin(t) + 0.4f * std::sin(3.0f * t + 1.3f));
  };
  // Distance above the outline (y grows downwards in the image).
  Paint(
      img, [=](Vec2 p) { return surface(p.x) - p.y; },
      [=](Vec2 p) {
        // The body colour is reached a third of the image height below the outline, about 85 px of
        // 256.
        const float depth = (p.y - surface(p.x)) / static_cast<float>(h);
        return Color::Lerp(top, body, std::clamp(depth * 3.0f, 0.0f, 1.0f));
      });
  if (grass) {
    // Two bands measured down from the outline: this one covers 0 to 12 px, and the lighter one
    // painted over it covers 0 to 4 px.
    Paint(
        img, [=](Vec2 p) { return std::fabs(p.y - surface(p.x) - 6.0f) - 6.0f; },
        Flat(Color::FromBytes(112, 214, 84)));
    Paint(
        img, [=](Vec2 p) { return std::fabs(p.y - surface(p.x) - 2.0f) - 2.0f; },
        Flat(Color::FromBytes(168, 240, 120)));
  }
  return img;
}

}  // namespace

SpriteRef DemoArt::Sky() {
  Image img(4, 256);
  const Color top = Color::FromBytes(86, 170, 255);
  const Color bottom = Color::FromBytes(206, 240, 255);
  // A constant distance of -1 covers every pixel fully, so only the gradient shows.
  Paint(
      img, [](Vec2) { return -1.0f; }, [=](Vec2 p) { return Color::Lerp(top, bottom, p.y / 256.0f); });
  return Make("Sky", std::move(img), 4.0f);
}

SpriteRef DemoArt::Blank() {
  Image img(4, 4);
  std::fill(img.rgba.begin(), img.rgba.end(), std::uint8_t{255});
  return Make("Blank", std::move(img), 4.0f);
}

SpriteRef DemoArt::Sun() {
  Image img(256, 256);
  const Vec2 c{128, 128};
  Paint(img, Circle(c, 126), [=](Vec2 p) {
    const float d = Vec2::Distance(p, c) / 126.0f;
    // The glow fades with the square of the distance: alpha is 120 at the centre, 30 halfway out
    // and 0 at the rim.
    return Color::FromBytes(255, 236, 150, static_cast<std::uint8_t>(120 * (1.0f - d) * (1.0f - d)));
  });
  // The disc spans y 66 to 190, so the gradient runs over exactly its own height.
  Paint(img, Circle(c, 62), [=](Vec2 p) {
    return Color::Lerp(Color::FromBytes(255, 250, 190), Color::FromBytes(255, 196, 60),
                       (p.y - 66.0f) / 124.0f);
  });
  return Make("Sun", std::move(img), 100.0f);
}

SpriteRef DemoArt::Ball() {
  Image img(128, 128);
  const Vec2 c{64, 64};
  Paint(img, Circle(c, 62), Flat(Color::FromBytes(60, 40, 90)));
  Paint(img, Circle(c, 58), [=](Vec2 p) {
    // Three stripes turn with the ball, so its roll shows.
    const float a = std::atan2(p.y - c.y, p.x - c.x);
    // atan2 can be negative; adding a full turn keeps fmod's result positive, or the stripes would
    // break on one half. Of each third of a turn, about 2.09 radians, the first 0.9 is striped.
    const bool stripe = std::fmod(a + 2.0f * kPi, 2.0f * kPi / 3.0f) < 0.9f;
    return stripe ? Color::FromBytes(255, 92, 120) : Color::FromBytes(255, 208, 64);
  });
  Paint(img, Circle(c, 20), Flat(Color::FromBytes(255, 255, 255)));
  Paint(img, Circle({46, 42}, 11), Flat(Color::FromBytes(255, 255, 255, 170)));
  return Make("Ball", std::move(img), 128.0f);
}

SpriteRef DemoArt::Ground() {
  // 512 px at 100 px per unit make a tile 5.12 units wide, which must match the tile width used by
  // the scene.
  return Make("Ground",
              Hills(512, 256, 60, 18, Color::FromBytes(150, 100, 60), Color::FromBytes(96, 60, 40), true),
              100.0f, {0.0f, 1.0f});
}

SpriteRef DemoArt::FarHills() {
  return Make(
      "FarHills",
      Hills(512, 256, 90, 40, Color::FromBytes(150, 210, 200), Color::FromBytes(120, 190, 190), false), 80.0f,
      {0.0f, 1.0f});
}

SpriteRef DemoArt::Cloud() {
  Image img(256, 128);
  auto blobs = [](Vec2 p) {
    const float a = Vec2::Distance(p, {80, 78}) - 42;
    const float b = Vec2::Distance(p, {140, 60}) - 52;
    const float c = Vec2::Distance(p, {196, 82}) - 36;
    // A flat-bottomed base with round ends, so the cloud sits on a soft line.
    const Vec2 q{std::max(std::fabs(p.x - 138) - 78, 0.0f), std::max(std::fabs(p.y - 100) - 2, 0.0f)};
    // A box grown by 18 px on all sides: it spans x 42 to 234 and y 80 to 120. The smallest of the
    // four distances joins the shapes into one.
    const float base = q.Length() - 18;
    return std::min({a, b, c, base});
  };
  Paint(
      img,
      [&](Vec2 p) {
        // Sampling 5 px higher draws the shape 5 px lower, so a bluish rim shows under the white
        // copy painted next.
        return blobs(p - Vec2{0, 5});
      },
      Flat(Color::FromBytes(190, 220, 245)));
  Paint(img, blobs, Flat(Color::White()));
  return Make("Cloud", std::move(img), 100.0f);
}

SpriteRef DemoArt::Star() {
  Image img(64, 64);
  // The centre lies 2 px below the middle because the upper point reaches 30 px up but the lower
  // ones only about 24 px down.
  const Vec2 c{32, 34};
  auto star = [c](Vec2 p) {
    // Distance to a five-pointed star, folded into one of its ten symmetric wedges.
    const Vec2 q = p - c;
    const float angle = std::atan2(q.x, -q.y);
    const float sector = 2.0f * kPi / 10.0f;
    // Folding mirrors left onto right, then each 72 degree point onto its half: 50 degrees becomes
    // 22. One edge, from tip to valley, then stands for all ten.
    float local = std::fmod(std::fabs(angle), 2.0f * sector);
    if (local > sector) local = 2.0f * sector - local;
    const float r = q.Length();
    const Vec2 pt{r * std::sin(local), r * std::cos(local)};
    const Vec2 tip{0.0f, 30.0f};
    const Vec2 valley{13.0f * std::sin(sector), 13.0f * std::cos(sector)};
    const Vec2 edge = valley - tip;
    const float t = std::clamp(Vec2::Dot(pt - tip, edge) / edge.SqrLength(), 0.0f, 1.0f);
    const float d = Vec2::Distance(pt, tip + edge * t);
    // The side of the edge gives the sign. For the star's centre the cross product is about 7.6 *
    // -30, which is negative, so the centre counts as inside.
    return Vec2::Cross(edge, pt - tip) > 0.0f ? d : -d;
  };
  Paint(img, star, [](Vec2 p) {
    return Color::Lerp(Color::FromBytes(255, 250, 170), Color::FromBytes(255, 190, 40), p.y / 64.0f);
  });
  return Make("Star", std::move(img), 128.0f);
}

SpriteRef DemoArt::Coin() {
  Image img(96, 96);
  const Vec2 c{48, 48};
  Paint(img, Circle(c, 46), Flat(Color::FromBytes(214, 140, 20)));
  Paint(img, Circle(c, 40), [](Vec2 p) {
    return Color::Lerp(Color::FromBytes(255, 236, 120), Color::FromBytes(255, 186, 40), p.y / 96.0f);
  });
  // The larger of the two axis distances gives a bar 12 px wide and 44 px high.
  Paint(
      img, [c](Vec2 p) { return std::max(std::fabs(p.x - c.x) - 6.0f, std::fabs(p.y - c.y) - 22.0f); },
      Flat(Color::FromBytes(230, 150, 30)));
  return Make("Coin", std::move(img), 192.0f);
}

}  // namespace app
