#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/engine/render/TextureCache.h"
#include "support/LogCapture.h"

namespace {

using render_test::RenderFixture;

class TextureCacheTest : public RenderFixture {
 protected:
  engine::TextureCache& cache() { return render->textures(); }
};

TEST_F(TextureCacheTest, UploadsEachImageOnceAndTellsImagesApart) {
  engine::Image a(4, 4);
  engine::Image b(4, 4);
  SDL_Texture* ta = cache().Get(a);
  ASSERT_NE(ta, nullptr);
  EXPECT_EQ(cache().Get(a), ta);
  EXPECT_NE(cache().Get(b), ta);
  EXPECT_EQ(cache().size(), 2u);
  int w = 0;
  int h = 0;
  SDL_QueryTexture(ta, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 4);
  EXPECT_EQ(h, 4);
}

TEST_F(TextureCacheTest, ChangedPixelsAtTheSameAddressAreUploadedAgain) {
  // What a freed image's address taken by a new picture looks like to the cache.
  engine::Image img(8, 8);
  cache().Get(img);
  img = engine::Image(16, 8);
  SDL_Texture* resized = cache().Get(img);
  int w = 0;
  SDL_QueryTexture(resized, nullptr, nullptr, &w, nullptr);
  EXPECT_EQ(w, 16);
  std::fill(img.rgba.begin(), img.rgba.end(), std::uint8_t{200});
  SDL_Texture* repainted = cache().Get(img);
  Uint8 pixel[4] = {};
  // Draw it and read it back: the new pixels show.
  SDL_Rect dst{0, 0, 16, 8};
  SDL_SetTextureBlendMode(repainted, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(render->sdl(), repainted, nullptr, &dst);
  SDL_Rect one{1, 1, 1, 1};
  SDL_RenderReadPixels(render->sdl(), &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);
  EXPECT_EQ(pixel[0], 200);
}

TEST_F(TextureCacheTest, EmptyOrShortImagesGiveNoTextureAndSceneLoadsEmptyTheCache) {
  testing_support::LogCapture log;
  EXPECT_EQ(cache().Get(engine::Image()), nullptr);
  engine::Image truncated(4, 4);
  truncated.rgba.resize(10);
  EXPECT_EQ(cache().Get(truncated), nullptr);

  engine::Image img(2, 2);
  cache().Get(img);
  engine.scenes().Register({"Next", 1, [](engine::Engine&) {}});
  runner.LoadScene("Next");
  EXPECT_EQ(cache().size(), 0u);
}

TEST_F(TextureCacheTest, ScaledCopiesAreReusedWhileDrawnAndDroppedWhenNot) {
  ASSERT_TRUE(cache().prescale());  // the headless renderer is a software one
  engine::Image img(8, 8);
  SDL_Texture* own = cache().Get(img);
  EXPECT_EQ(cache().GetScaled(img, 8, 8), own);    // its own size needs no copy
  EXPECT_EQ(cache().GetScaled(img, 20, 12), own);  // first frame at this size: drawn scaled
  cache().EndFrame();
  SDL_Texture* big = cache().GetScaled(img, 20, 12);  // asked again on the next frame: copied
  ASSERT_NE(big, own);
  int w = 0;
  int h = 0;
  SDL_QueryTexture(big, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 20);
  EXPECT_EQ(h, 12);
  EXPECT_EQ(cache().GetScaled(img, 20, 12), big);
  cache().EndFrame();
  EXPECT_EQ(cache().GetScaled(img, 20, 12), big);  // drawn again: kept
  cache().EndFrame();
  EXPECT_EQ(cache().scaledCount(), 1u);
  cache().EndFrame();  // a frame without it: dropped
  EXPECT_EQ(cache().scaledCount(), 0u);

  // A size that changes every frame never gets a copy.
  for (int frame = 0; frame < 5; ++frame) {
    EXPECT_EQ(cache().GetScaled(img, 10 + frame, 10), own);
    cache().EndFrame();
  }
  EXPECT_EQ(cache().scaledCount(), 0u);

  cache().GetScaled(img, 30, 30);
  cache().EndFrame();
  cache().GetScaled(img, 30, 30);
  ASSERT_EQ(cache().scaledCount(), 1u);
  cache().Release(img);
  EXPECT_EQ(cache().scaledCount(), 0u);
  cache().SetPrescale(false);
  EXPECT_EQ(cache().GetScaled(img, 30, 30), cache().Get(img));
}

TEST_F(TextureCacheTest, RowsAreGroupedIntoClearOpaqueAndMixedRuns) {
  using C = engine::TextureCache::Coverage;
  constexpr int kBand = engine::TextureCache::kBandRows;
  // Two bands of nothing, one band with a soft edge, then opaque rows to the bottom.
  engine::Image img(4, kBand * 5 + 3);
  for (int y = 2 * kBand; y < img.height; ++y) {
    for (int x = 0; x < 4; ++x) img.rgba[(y * 4 + x) * 4 + 3] = y < 3 * kBand ? 100 : 255;
  }
  const auto& rows = cache().RowsOf(img);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].coverage, C::Clear);
  EXPECT_EQ(rows[0].bottom, 2 * kBand);
  EXPECT_EQ(rows[1].coverage, C::Mixed);
  EXPECT_EQ(rows[2].coverage, C::Opaque);
  EXPECT_EQ(rows[2].top, 3 * kBand);
  EXPECT_EQ(rows[2].bottom, img.height);
}

TEST_F(TextureCacheTest, BeyondItsBoundTheTexturesDrawnLeastRecentlyGoButNeverOneDrawnThisFrame) {
  // Room for three 16 x 16 textures of 1 KiB.
  cache().SetMaxTextureBytes(3 * 1024);
  engine::Image a(16, 16);
  engine::Image b(16, 16);
  engine::Image c(16, 16);
  engine::Image d(16, 16);
  for (engine::Image* image : {&a, &b, &c}) {
    cache().Get(*image);
    cache().EndFrame();
  }
  EXPECT_EQ(cache().held().textures, 3u * 1024);
  cache().Get(a);  // drawn again: now b is the least recent
  cache().Get(d);
  cache().EndFrame();
  EXPECT_EQ(cache().held().textures, 3u * 1024);
  EXPECT_EQ(cache().size(), 3u);
  // b was dropped: drawing it again uploads it again, and c (now the least recent) goes.
  cache().Get(b);
  EXPECT_EQ(cache().held().textures, 4u * 1024);
  cache().EndFrame();
  EXPECT_EQ(cache().size(), 3u);
  EXPECT_EQ(cache().held().textures, 3u * 1024);

  // Four drawn in one frame are all kept through its end, bound or not; the next frame
  // that draws only one of them drops one of the others.
  for (engine::Image* image : {&a, &b, &c, &d}) ASSERT_NE(cache().Get(*image), nullptr);
  SDL_Texture* kept = cache().Get(d);
  cache().EndFrame();
  EXPECT_EQ(cache().size(), 4u);
  EXPECT_EQ(cache().Get(d), kept);
  cache().EndFrame();
  EXPECT_EQ(cache().size(), 3u);
  EXPECT_EQ(cache().Get(d), kept);
}

}  // namespace
