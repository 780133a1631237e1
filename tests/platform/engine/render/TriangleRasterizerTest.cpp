// Strokes and discs are filled by our own triangle rasteriser on a software target: it must
// look as SDL's software triangles do, and blend every pixel of a strip exactly once.
#include "platform/engine/render/TriangleRasterizer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

// Side of the square surfaces in pixels. Indexing by y * kSize and comparing kSize * kSize * 4
// bytes both rely on rows of four-byte pixels without padding.
constexpr int kSize = 48;

// Owns one SDL surface and frees it when it goes out of scope. Copying is deleted because two
// owners would free the same surface twice.
class Surface {
 public:
  explicit Surface(Uint32 format = SDL_PIXELFORMAT_ARGB8888)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, format)) {
    // A background that changes from pixel to pixel, so a blend against the wrong pixel shows.
    auto* p = static_cast<std::uint32_t*>(surface_->pixels);
    // The largest value is 47 * 5 = 235, so neither channel spills into its neighbour. Pixel (10,
    // 2), for example, becomes 0xff320a5a.
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x)
        p[y * kSize + x] = 0xff000000u | static_cast<std::uint32_t>((x * 5) << 16 | (y * 5) << 8 | 90);
    }
  }
  ~Surface() { SDL_FreeSurface(surface_); }
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  SDL_Surface* get() const { return surface_; }
  // Reads the raw pixel without a bounds check, so x and y must both lie in 0..kSize - 1.
  std::uint32_t At(int x, int y) const {
    return static_cast<const std::uint32_t*>(surface_->pixels)[y * kSize + x];
  }

 private:
  SDL_Surface* surface_;
};

// The texture coordinates stay zero because the shapes are drawn without a texture.
SDL_Vertex V(float x, float y, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
  return {{x, y}, {r, g, b, a}, {0.0f, 0.0f}};
}

// Three indices in a row make one triangle, and triangles that share an edge name the same two
// vertices, so the edge has identical coordinates on both sides.
struct Shape {
  std::string name;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

// The shapes cover different trouble spots: colours that change in both directions, a triangle
// barely wider than a pixel or two, corners with negative coordinates that need clipping, and a
// winding order opposite to the others.
std::vector<Shape> Shapes() {
  return {
      {"a translucent quad whose colour and alpha run across it",
       {V(4.7f, 6.3f, 255, 0, 0, 40), V(40.2f, 9.9f, 0, 255, 0, 200), V(38, 30.5f, 0, 0, 255, 255),
        V(6.5f, 28, 255, 255, 0, 120)},
       {0, 1, 2, 0, 2, 3}},
      {"a long thin sliver at a slant (a stroke's feather)",
       {V(1, 2, 250, 250, 250, 0), V(46, 40, 250, 250, 250, 0), V(46, 42, 250, 250, 250, 255),
        V(1, 4, 250, 250, 250, 255)},
       {0, 1, 2, 0, 2, 3}},
      {"a fan around a centre, partly beyond the surface's left and top edges",
       {V(10, 10, 20, 200, 90, 230), V(-12.6f, 3.4f, 20, 200, 90, 0), V(5, -9.5f, 20, 200, 90, 0),
        V(30, 2, 20, 200, 90, 0), V(26, 30, 20, 200, 90, 0)},
       {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1}},
      {"an opaque triangle of one colour, wound the other way",
       {V(10, 40, 10, 20, 30, 255), V(44, 12, 10, 20, 30, 255), V(20, 14, 10, 20, 30, 255)},
       {0, 1, 2}},
  };
}

// In ARGB8888, shifts 0, 8, 16 and 24 give blue, green, red and alpha. The result is a signed int
// so that two channels can be subtracted without wrapping around.
int Channel(std::uint32_t p, int shift) {
  return static_cast<int>((p >> shift) & 0xffu);
}

TEST(TriangleRasterizer, FillsTheSamePixelsAsSdlsSoftwareTriangles) {
  for (const Shape& shape : Shapes()) {
    SCOPED_TRACE(shape.name);
    Surface bySdl;
    Surface byUs;
    // This renderer draws straight into the surface's own pixels, so the reference picture can be
    // read with At afterwards.
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(bySdl.get());
    ASSERT_NE(sdl, nullptr);
    // Geometry without a texture takes the renderer's draw blend mode, which starts as no
    // blending; the translucent corners would then overwrite the background instead of mixing with
    // it.
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(sdl, nullptr, shape.vertices.data(), static_cast<int>(shape.vertices.size()),
                       shape.indices.data(), static_cast<int>(shape.indices.size()));
    // SDL may queue draw commands, so they are flushed into the surface before the renderer is
    // destroyed and the pixels are read.
    SDL_RenderFlush(sdl);
    SDL_DestroyRenderer(sdl);
    TriangleRasterizer(byUs.get())
        .Fill(shape.vertices.data(), static_cast<int>(shape.vertices.size()), shape.indices.data(),
              static_cast<int>(shape.indices.size()));
    // A new surface has the same background, so a pixel that differs from it in the SDL picture
    // was drawn on.
    const Surface untouched;
    int drawn = 0;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const std::uint32_t a = bySdl.At(x, y);
        const std::uint32_t b = byUs.At(x, y);
        drawn += a != untouched.At(x, y) ? 1 : 0;
        // A difference of up to 3 out of 255 per channel passes, which leaves room for different
        // rounding in the blend but not for a pixel missing from a solid area.
        for (const int shift : {0, 8, 16, 24}) {
          ASSERT_LE(std::abs(Channel(a, shift) - Channel(b, shift)), 3)
              << "pixel " << x << "," << y << std::hex << ": SDL 0x" << a << ", ours 0x" << b;
        }
      }
    }
    // Two blank pictures would match as well, so the shape must have changed more than 20 pixels.
    EXPECT_GT(drawn, 20) << "the fixture draws next to nothing";
  }
}

// A strip or fan of translucent triangles of one colour: every pixel inside is blended
// once, so the shape has one colour, with no darker seam where triangles meet and no gap.
TEST(TriangleRasterizer, BlendsEachPixelOfAStripOnce) {
  // Both shapes have edges on whole pixel coordinates, so the expected area is exact: a square
  // from 8 to 40 covers pixels 8 to 39, and pixel 40 belongs to the outside.
  const struct {
    const char* name;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    SDL_Rect inside;  // pixels that lie inside the shape
  } cases[] = {
      {"a square cut along its diagonal",
       {V(8, 8, 255, 255, 255, 128), V(40, 8, 255, 255, 255, 128), V(40, 40, 255, 255, 255, 128),
        V(8, 40, 255, 255, 255, 128)},
       {0, 1, 2, 0, 2, 3},
       {8, 8, 32, 32}},
      {"a square of four triangles around its centre",
       {V(24, 24, 255, 255, 255, 128), V(4, 4, 255, 255, 255, 128), V(44, 4, 255, 255, 255, 128),
        V(44, 44, 255, 255, 255, 128), V(4, 44, 255, 255, 255, 128)},
       {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1},
       {4, 4, 40, 40}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Surface target;
    // Plain black replaces the patterned background, so one expected colour holds for the whole
    // inside and one for the outside.
    SDL_FillRect(target.get(), nullptr, 0xff000000u);
    TriangleRasterizer(target.get())
        .Fill(c.vertices.data(), static_cast<int>(c.vertices.size()), c.indices.data(),
              static_cast<int>(c.indices.size()));
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const bool in =
            x >= c.inside.x && x < c.inside.x + c.inside.w && y >= c.inside.y && y < c.inside.y + c.inside.h;
        // White at alpha 128 over black once: 128; twice would be 192.
        ASSERT_EQ(target.At(x, y), in ? 0xff808080u : 0xff000000u) << "pixel " << x << "," << y;
      }
    }
  }
}

TEST(TriangleRasterizer, DrawsNothingForBadTrianglesOrAnotherPixelFormat) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Vertices 0, 1 and 2 form a good triangle; 3 is not a number, 4 is infinite and 5 lies inside
  // the surface. The index lists below combine them so that a bad entry sits beside usable ones.
  // With six vertices, index 6 is the first one out of range.
  const std::vector<SDL_Vertex> vertices = {V(2, 2, 255, 0, 0, 255),      V(30, 2, 255, 0, 0, 255),
                                            V(2, 30, 255, 0, 0, 255),     V(nan, 5, 255, 0, 0, 255),
                                            V(inf, -inf, 255, 0, 0, 255), V(16, 16, 255, 0, 0, 255)};
  const struct {
    const char* name;
    std::vector<int> indices;
  } cases[] = {
      {"indices beyond the vertices", {0, 1, 6, -1, 0, 1}},
      {"a corner that is not a number", {0, 1, 3}},
      {"a corner at infinity", {0, 4, 2}},
      {"no area: three corners on one line", {0, 5, 5}},
      {"an unfinished triangle", {0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Surface target;
    const Surface untouched;
    TriangleRasterizer(target.get())
        .Fill(vertices.data(), static_cast<int>(vertices.size()), c.indices.data(),
              static_cast<int>(c.indices.size()));
    // Comparing the whole buffer also catches a stray pixel far away from the triangle.
    EXPECT_EQ(std::memcmp(target.get()->pixels, untouched.get()->pixels, kSize * kSize * 4), 0);
  }
  // ABGR8888 has four bytes per pixel too, but red and blue change places, so the pixel size alone
  // does not tell the formats apart.
  Surface other(SDL_PIXELFORMAT_ABGR8888);
  const Surface untouched(SDL_PIXELFORMAT_ABGR8888);
  // This triangle is a good one, so the pixel format is the sole reason for nothing to be drawn.
  const int all[] = {0, 1, 2};
  TriangleRasterizer(other.get()).Fill(vertices.data(), static_cast<int>(vertices.size()), all, 3);
  EXPECT_EQ(std::memcmp(other.get()->pixels, untouched.get()->pixels, kSize * kSize * 4), 0);
}

}  // namespace
}  // namespace engine
