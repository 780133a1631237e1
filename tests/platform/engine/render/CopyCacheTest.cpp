// The compositor's cache keeps each drawn image's premultiplied source within a bound of
// bytes: beyond it the sources drawn least recently are forgotten (their copies and tinted
// parts with them), never one the frame drew, and made again when drawn again.
#include "platform/engine/render/CopyCache.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(CopyCache, BeyondItsBoundTheSourcesDrawnLeastRecentlyGoButNeverOneDrawnThisFrame) {
  CopyCache cache;
  cache.SetTarget(64, 64);
  // Room for three 16 x 16 sources of 1 KiB.
  cache.SetMaxSourcePixels(3 * 256);
  Image a(16, 16);
  Image b(16, 16);
  Image c(16, 16);
  Image d(16, 16);
  for (Image* image : {&a, &b, &c}) {
    ASSERT_NE(cache.SourceOf(*image), nullptr);
    cache.EndFrame();
  }
  EXPECT_EQ(cache.held().sources, 3u * 1024);
  cache.SourceOf(a);  // drawn again: now b is the least recent
  cache.SourceOf(d);
  cache.EndFrame();
  EXPECT_EQ(cache.held().sources, 3u * 1024);
  EXPECT_EQ(cache.KnownSource(b), nullptr);
  for (const Image* kept : {&a, &c, &d}) EXPECT_NE(cache.KnownSource(*kept), nullptr);

  // A tinted part counts with the sources.
  CompositorPlacement red;
  red.tint = Color{1.0f, 0.0f, 0.0f, 1.0f};
  const CompositorPicture* source = cache.SourceOf(a);
  ASSERT_NE(cache.VariantOf(a, *source, red), nullptr);
  cache.EndFrame();
  EXPECT_EQ(cache.held().variants, 1024u);
  EXPECT_EQ(cache.held().sources + cache.held().variants, 3u * 1024);

  // Four drawn in one frame are all kept through its end, bound or not.
  for (Image* image : {&a, &b, &c, &d}) cache.SourceOf(*image);
  cache.EndFrame();
  EXPECT_EQ(cache.held().sources, 4u * 1024);
  for (const Image* kept : {&a, &b, &c, &d}) EXPECT_NE(cache.KnownSource(*kept), nullptr);
}

}  // namespace
}  // namespace engine
