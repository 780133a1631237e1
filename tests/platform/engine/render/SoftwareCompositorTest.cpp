// The software compositor draws a picture the same way whichever path it takes: straight
// from the source on the first frame at a new size or turn, from a kept copy afterwards,
// and from a window copy of a picture far larger than the target wherever the view moves.
#include "platform/engine/render/SoftwareCompositor.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace engine {
namespace {

constexpr int kSize = 64;

// A picture with a different colour and alpha in each pixel, so any shift or resampling
// difference shows.
Image Pattern(int w, int h) {
  Image image(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
      p[0] = static_cast<std::uint8_t>(x * 37 + y * 11);
      p[1] = static_cast<std::uint8_t>(y * 53);
      p[2] = static_cast<std::uint8_t>(200 - x * 9);
      p[3] = static_cast<std::uint8_t>((x + y) % 3 == 0 ? 255 : 90 + x * 7);
    }
  }
  return image;
}

class Target {
 public:
  Target() : surface_(SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888)) {}
  ~Target() { SDL_FreeSurface(surface_); }
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;
  SDL_Surface* surface() const { return surface_; }
  // Clears to an opaque grey, as a frame is cleared to the camera's colour.
  void Clear() { SDL_FillRect(surface_, nullptr, 0xff406080u); }
  std::vector<std::uint32_t> Pixels() const {
    const auto* p = static_cast<const std::uint32_t*>(surface_->pixels);
    return {p, p + kSize * kSize};
  }

 private:
  SDL_Surface* surface_;
};

SoftwareCompositor::Placement At(float x, float y, float w, float h, float degrees = 0.0f) {
  SoftwareCompositor::Placement p;
  p.rect = {x, y, w, h};
  p.pivot = {w * 0.5f, h * 0.5f};
  p.degrees = degrees;
  return p;
}

// Draws `placement` on three frames after a scene's first one: the first draws from the
// source, the later ones from kept copies. Every frame's pixels must match.
void ExpectTheSameOnEveryFrame(const SoftwareCompositor::Placement& placement,
                               const Image& image = Pattern(8, 6)) {
  Target target;
  SoftwareCompositor compositor(target.surface());
  ASSERT_TRUE(compositor.valid());
  compositor.EndFrame();  // past the scene's first frame, which makes copies at once
  std::vector<std::vector<std::uint32_t>> frames;
  for (int frame = 0; frame < 3; ++frame) {
    target.Clear();
    ASSERT_TRUE(compositor.Draw(image, placement));
    frames.push_back(target.Pixels());
    compositor.EndFrame();
  }
  EXPECT_TRUE(frames[0] == frames[1]) << "the kept copy differs from drawing from the source";
  EXPECT_TRUE(frames[1] == frames[2]);
  EXPECT_NE(frames[0], std::vector<std::uint32_t>(kSize * kSize, 0xff406080u)) << "nothing was drawn";
}

TEST(SoftwareCompositor, AScaledPictureLooksTheSameFromTheSourceAndFromItsCopy) {
  ExpectTheSameOnEveryFrame(At(10.3f, 7.6f, 20.0f, 17.0f));
}

TEST(SoftwareCompositor, AMirroredPictureLooksTheSameFromTheSourceAndFromItsCopy) {
  SoftwareCompositor::Placement p = At(5.0f, 9.0f, 24.0f, 18.0f);
  p.flipX = true;
  ExpectTheSameOnEveryFrame(p);
}

TEST(SoftwareCompositor, ATurnedPictureLooksTheSameTurnedAsDrawnAndFromAKeptTurn) {
  ExpectTheSameOnEveryFrame(At(14.2f, 12.9f, 24.0f, 18.0f, 33.0f));
}

TEST(SoftwareCompositor, ATurnedPictureWithClearMarginsLosesNoneOfItsPixelsAtAnyAngle) {
  // Turned as drawn, only the columns its shown pixels reach are composited, band by band;
  // the kept turn is composited whole. Clear rows and columns around the shown ones.
  Image framed = Pattern(12, 10);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 12; ++x) {
      if (x < 3 || x > 9 || y < 2 || y > 7) framed.rgba[(static_cast<std::size_t>(y) * 12 + x) * 4 + 3] = 0;
    }
  }
  for (const float degrees : {10.0f, 45.0f, 100.0f, 213.0f, 300.5f}) {
    for (const bool flip : {false, true}) {
      SCOPED_TRACE(testing::Message() << degrees << " degrees" << (flip ? ", mirrored" : ""));
      SoftwareCompositor::Placement p = At(14.2f, 12.9f, 36.0f, 30.0f, degrees);
      p.flipX = flip;
      p.pivot = {9.0f, 20.0f};
      ExpectTheSameOnEveryFrame(p, framed);
    }
  }
}

TEST(SoftwareCompositor, APictureFarLargerThanTheTargetShowsTheSameWhereverItsCopyWasMade) {
  // A picture 40 times the target's size, moved across it in steps: the compositor keeps a
  // copy of what shows and makes it again when the view leaves it; a fresh compositor makes
  // its copy around the current view at once. Both must show the same pixels.
  const Image image = Pattern(16, 12);
  Target moving;
  SoftwareCompositor kept(moving.surface());
  for (int step = 0; step < 12; ++step) {
    const SoftwareCompositor::Placement p =
        At(-1200.0f + step * 37.0f, -900.0f + step * 29.0f, 2560.0f, 1920.0f);
    moving.Clear();
    ASSERT_TRUE(kept.Draw(image, p));
    kept.EndFrame();
    Target fresh;
    SoftwareCompositor once(fresh.surface());
    fresh.Clear();
    ASSERT_TRUE(once.Draw(image, p));
    EXPECT_TRUE(moving.Pixels() == fresh.Pixels()) << "step " << step;
  }
}

TEST(SoftwareCompositor, ATranslucentTintBlendsAndAnOpaquePictureReplaces) {
  Image white(4, 4);
  std::memset(white.rgba.data(), 255, white.rgba.size());
  Target target;
  SoftwareCompositor compositor(target.surface());
  target.Clear();
  SoftwareCompositor::Placement p = At(0, 0, 4, 4);
  ASSERT_TRUE(compositor.Draw(white, p));
  EXPECT_EQ(target.Pixels()[0], 0xffffffffu);
  p.rect.x = 8;
  p.tint = Color{1.0f, 0.0f, 0.0f, 0.5f};  // half-transparent red over grey 40 60 80
  ASSERT_TRUE(compositor.Draw(white, p));
  const std::uint32_t px = target.Pixels()[8];
  EXPECT_EQ(px >> 24, 0xffu);
  EXPECT_NEAR(static_cast<int>((px >> 16) & 0xff), (255 + 0x40) / 2, 1);
  EXPECT_NEAR(static_cast<int>((px >> 8) & 0xff), 0x60 / 2, 1);
  EXPECT_NEAR(static_cast<int>(px & 0xff), 0x80 / 2, 1);
}

// A copy larger than a frame's share is made band by band once the picture's size has
// settled, never more than a band's pixels in one frame; the picture shows the same while
// it is scaled as drawn and once it is drawn from the finished copy.
TEST(SoftwareCompositor, ALargeCopyIsMadeBandByBandAndShowsTheSameThroughout) {
  const Image image = Pattern(16, 12);
  const SoftwareCompositor::Placement p = At(-900.0f, -700.0f, 2000.0f, 1500.0f);  // 3 million pixels
  Target target;
  SoftwareCompositor compositor(target.surface());
  compositor.EndFrame();  // past the scene's first frame, which makes copies at once
  std::vector<std::uint32_t> first;
  int madeAt = -1;
  for (int frame = 0; frame < 60 && madeAt < 0; ++frame) {
    target.Clear();
    ASSERT_TRUE(compositor.Draw(image, p));
    if (first.empty()) first = target.Pixels();
    EXPECT_TRUE(target.Pixels() == first) << "frame " << frame;
    if (compositor.copyCount() == 1) madeAt = frame;
    compositor.EndFrame();
  }
  // Settled after 30 frames, then 3,000,000 / (512 Ki / 2,000 = 262 rows) = 6 bands.
  EXPECT_EQ(madeAt, 34);
  target.Clear();
  ASSERT_TRUE(compositor.Draw(image, p));
  EXPECT_TRUE(target.Pixels() == first) << "from the finished copy";
}

// A picture whose rows are each of one colour (the sky's vertical gradient) is filled row
// by row from one column of what its scaled copy would be, and keeps no copy: tinted, mirrored upside down,
// reaching past the target's edges and clipped to what shows, it must give the copy's pixels exactly.
TEST(SoftwareCompositor, AVerticalGradientFillsItsRowsWithTheColoursOfItsScaledCopy) {
  Image gradient(16, 40);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 16; ++x) {
      std::uint8_t* p = &gradient.rgba[(static_cast<std::size_t>(y) * 16 + x) * 4];
      p[0] = static_cast<std::uint8_t>(20 + y * 5);
      p[1] = static_cast<std::uint8_t>(240 - y * 3);
      p[2] = static_cast<std::uint8_t>(y * y % 251);
      p[3] = 255;
    }
  }
  SoftwareCompositor::Placement p = At(-7.0f, -50.0f, 90.0f, 137.0f);
  p.flipY = true;
  p.tint = Color{0.8f, 1.0f, 0.6f, 1.0f};
  // What the copy at the drawn size holds, from the same tinted source.
  PicturePtr source = NewPicture(16, 40);
  ASSERT_TRUE(source);
  for (std::size_t i = 0; i < source->pixels.size(); ++i)
    source->pixels[i] = Premultiplied(&gradient.rgba[i * 4]);
  ClassifyRows(*source);
  ASSERT_TRUE(source->rowsOfOneColour);
  const PicturePtr tinted = VariantCopy(*source, {}, 204, 255, 153);
  ASSERT_TRUE(tinted);
  SoftwareCompositor::Placement untinted = p;
  untinted.tint = Color::White();
  const PicturePtr copy = ScaledCopy(*tinted, 90, 137, {0, 0, 90, 137}, untinted);
  ASSERT_TRUE(copy);

  // Everything but a band of rows and a box inside it shows.
  pixman_region32_t visible;
  pixman_region32_init_rect(&visible, 0, 0, kSize, kSize);
  pixman_region32_t hidden;
  pixman_region32_init_rect(&hidden, 10, 20, 30, 9);
  pixman_region32_subtract(&visible, &visible, &hidden);
  Target target;
  SoftwareCompositor compositor(target.surface());
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(testing::Message() << "frame " << frame);
    target.Clear();
    compositor.SetVisible(&visible);
    ASSERT_TRUE(compositor.Draw(gradient, p));
    compositor.SetVisible(nullptr);
    const std::vector<std::uint32_t> pixels = target.Pixels();
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const bool shows = !(x >= 10 && x < 40 && y >= 20 && y < 29);
        const std::uint32_t expected =
            shows ? copy->pixels[static_cast<std::size_t>(y + 50) * 90 + (x + 7)] : 0xff406080u;
        ASSERT_EQ(pixels[static_cast<std::size_t>(y) * kSize + x], expected) << "at " << x << ", " << y;
      }
    }
    compositor.EndFrame();
  }
  EXPECT_EQ(compositor.copyCount(), 0u) << "a gradient keeps no copy at its drawn size";
  // It covers its whole rectangle from its first frame on.
  std::vector<SDL_Rect> opaque;
  compositor.BeginCover();
  compositor.Cover(gradient, p, opaque);
  ASSERT_EQ(opaque.size(), 1u);
  const SDL_Rect all{-7, -50, 90, 137};
  EXPECT_TRUE(SDL_RectEquals(&opaque[0], &all));
  pixman_region32_fini(&hidden);
  pixman_region32_fini(&visible);
}

// With a tally set, each draw counts the pixels it put on the target by kind, inside the
// region it was clipped to: the content a frame's compositing floor is worked out from.
TEST(SoftwareCompositor, ATallyCountsThePixelsEachDrawPutsOnTheTargetByKind) {
  Image opaque = Pattern(8, 6);
  for (std::size_t i = 3; i < opaque.rgba.size(); i += 4) opaque.rgba[i] = 255;
  Target target;
  SoftwareCompositor compositor(target.surface());
  PixelTally tally;
  compositor.SetTally(&tally);
  target.Clear();
  ASSERT_TRUE(compositor.Draw(opaque, At(-2.0f, 3.0f, 8.0f, 6.0f)));  // 6 of its 8 columns show
  pixman_region32_t visible;
  pixman_region32_init_rect(&visible, 0, 0, kSize, kSize);
  pixman_region32_t hidden;
  pixman_region32_init_rect(&hidden, 21, 11, 2, 3);
  pixman_region32_subtract(&visible, &visible, &hidden);
  compositor.SetVisible(&visible);
  ASSERT_TRUE(compositor.Draw(opaque, At(20.0f, 10.0f, 8.0f, 6.0f)));  // 6 of its 48 pixels hidden
  compositor.SetVisible(nullptr);
  compositor.Fill({60, 60, 10, 10}, Color{1.0f, 0.0f, 0.0f, 0.5f});  // 4 x 4 on the target
  compositor.Fill({0, 40, 5, 2}, Color::White());
  const std::vector<SDL_Vertex> triangle{{{30.0f, 30.0f}, {255, 0, 0, 128}, {0, 0}},
                                         {{40.0f, 30.0f}, {255, 0, 0, 128}, {0, 0}},
                                         {{30.0f, 40.0f}, {255, 0, 0, 128}, {0, 0}}};
  compositor.FillTriangles(triangle, {0, 1, 2});
  tally.Settle();
  pixman_region32_fini(&hidden);
  pixman_region32_fini(&visible);
  EXPECT_EQ(tally.pixels[PixelTally::kCopied], 36u + 42u);
  EXPECT_EQ(tally.pixels[PixelTally::kFillBlended], 16u);
  EXPECT_EQ(tally.pixels[PixelTally::kFilled], 10u);
  // Pixel centres inside a right triangle of legs 10: 10 + 9 + ... + 1, less the diagonal's
  // centres, which belong to one side only.
  EXPECT_EQ(tally.pixels[PixelTally::kBlended], 45u);
  compositor.SetTally(nullptr);
}

}  // namespace
}  // namespace engine
