#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "RenderFixture.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using engine::Color;
using render_test::RenderFixture;
using render_test::Rgba;

class RenderSystemTest : public RenderFixture {
 protected:
  // SolidSprite gives 10 x 10 pixels at 10 per unit, so at scale 1 the sprite covers one world
  // unit, which is also 10 pixels on the screen. The renderer is returned so that tests can change
  // it between frames.
  engine::SpriteRenderer& AddSprite(Color c, engine::Vec3 at, const char* layer = "Default", int order = 0) {
    auto& obj = engine.CreateObject("Sprite");
    obj.transform().SetPosition(at);
    auto& r = obj.AddComponent<engine::SpriteRenderer>();
    r.sprite = SolidSprite(c);
    r.sortingLayerName = layer;
    r.sortingOrder = order;
    return r;
  }
};

void ExpectColor(Rgba got, int r, int g, int b, int tolerance = 2) {
  EXPECT_NEAR(got.r, r, tolerance);
  EXPECT_NEAR(got.g, g, tolerance);
  EXPECT_NEAR(got.b, b, tolerance);
}

TEST_F(RenderSystemTest, InstallSetsTheScreenAndClearsToTheCameraBackground) {
  EXPECT_EQ(engine.screen().width, kSize);
  EXPECT_EQ(engine.screen().height, kSize);
  const auto img = Frame();
  ASSERT_EQ(img.width, kSize);
  ExpectColor(At(img, 0, 0), 0, 0, 255, 0);
  ExpectColor(At(img, 99, 99), 0, 0, 255, 0);
}

// A window shaped otherwise than the game: the frame is drawn in a part of the surface
// only (the letterbox, here 60 x 80 of 100 x 100), the screen is that part's size, so the
// world keeps its proportions, and the rest of the surface is black.
TEST_F(RenderSystemTest, AViewportDrawsTheFrameInItsPartOnlyAtItsOwnSize) {
  render->SetViewport({0, 0, 60, 80});
  const auto img = Frame();
  EXPECT_EQ(engine.screen().width, 60);
  EXPECT_EQ(engine.screen().height, 80);
  ASSERT_EQ(img.width, 60);
  ASSERT_EQ(img.height, 80);
  ExpectColor(At(img, 59, 79), 0, 0, 255, 0);
  const SDL_Surface* surface = render->surface();
  ASSERT_NE(surface, nullptr);
  const auto pixel = [surface](int x, int y) {
    return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] & 0xFFFFFFu;
  };
  EXPECT_EQ(pixel(30, 40), 0x0000FFu);  // ARGB: the camera's blue
  EXPECT_EQ(pixel(80, 40), 0u);         // the bar beside it
  EXPECT_EQ(pixel(30, 90), 0u);         // and below it
  render->ClearViewport();
  EXPECT_EQ(Frame().width, kSize);
}

// A part larger than the surface keeps its shape at the largest size the surface holds.
TEST_F(RenderSystemTest, AViewportLargerThanTheSurfaceKeepsItsShape) {
  render->SetViewport({0, 0, 150, 200});
  Frame();
  EXPECT_EQ(engine.screen().width, 75);
  EXPECT_EQ(engine.screen().height, 100);
}

TEST_F(RenderSystemTest, SpritePlacedByPivotWithTintAndAlphaBlendedOverTheBackground) {
  // A 1 x 1 unit white sprite centred on (2, 3): pixels 65..75 across, 15..25 down.
  auto& r = AddSprite(Color::White(), {2, 3, 0});
  // The tint multiplies the white picture to pure red at half alpha. Over the blue background that
  // leaves half of each: about 128 red and 127 blue.
  r.color = Color{1.0f, 0.0f, 0.0f, 0.5f};
  auto img = Frame();
  ExpectColor(At(img, 70, 20), 128, 0, 127, 3);
  ExpectColor(At(img, 63, 20), 0, 0, 255, 0);  // left of it
  ExpectColor(At(img, 70, 27), 0, 0, 255, 0);  // below it
  // With the pivot at the bottom left corner the sprite lies up and right of the point.
  auto moved = std::make_shared<engine::Sprite>(*r.sprite);
  // The sprite now spans columns 70..80 and rows 10..20. Column 68 and row 22 were inside it with
  // the centred pivot, so they show that it really moved.
  moved->pivot = {0.0f, 0.0f};
  r.sprite = moved;
  img = Frame();
  ExpectColor(At(img, 75, 15), 128, 0, 127, 3);
  ExpectColor(At(img, 68, 15), 0, 0, 255, 0);
  ExpectColor(At(img, 75, 22), 0, 0, 255, 0);
}

TEST_F(RenderSystemTest, ScaleRotationAndFlipFollowTheTransform) {
  // Left half red, right half green; flipped it shows green on the left.
  auto& r = AddSprite(Color::White(), {0, 0, 0});
  auto image = std::make_shared<engine::Image>(10, 10);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      std::uint8_t* p = &image->rgba[(y * 10 + x) * 4];
      p[0] = x < 5 ? 255 : 0;
      p[1] = x < 5 ? 0 : 255;
      p[3] = 255;
    }
  }
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->image = image;
  sprite->pixelsPerUnit = 10.0f;
  r.sprite = sprite;
  r.transform().SetLocalScale({4, 4, 1});  // 40 x 40 pixels around the centre
  auto img = Frame();
  ExpectColor(At(img, 35, 50), 255, 0, 0);
  ExpectColor(At(img, 65, 50), 0, 255, 0);
  r.flipX = true;
  img = Frame();
  ExpectColor(At(img, 35, 50), 0, 255, 0);
  r.flipX = false;
  r.transform().SetLocalScale({-4, 4, 1});  // a negative scale mirrors too
  img = Frame();
  ExpectColor(At(img, 35, 50), 0, 255, 0);
  // The mirroring is undone first, so that the next frame shows the rotation alone.
  r.transform().SetLocalScale({4, 4, 1});
  r.transform().SetRotation(90.0f);  // counter-clockwise: the red half goes to the bottom
  img = Frame();
  ExpectColor(At(img, 50, 65), 255, 0, 0);
  ExpectColor(At(img, 50, 35), 0, 255, 0);
}

// Two sprites at the same spot: A is red and created first, B is green. The one seen at the centre
// was drawn last.
struct SortCase {
  const char* name;
  const char* layerA;
  int orderA;
  float zA;
  const char* layerB;
  int orderB;
  float zB;
  bool aOnTop;
};

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class SortingTest : public RenderSystemTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(SortingTest, DrawsByLayerThenOrderThenDepth) {
  const SortCase& c = GetParam();
  AddSprite(Color{1, 0, 0, 1}, {0, 0, c.zA}, c.layerA, c.orderA);
  AddSprite(Color{0, 1, 0, 1}, {0, 0, c.zB}, c.layerB, c.orderB);
  const auto top = At(Frame(), 50, 50);
  if (c.aOnTop) {
    ExpectColor(top, 255, 0, 0, 0);
  } else {
    ExpectColor(top, 0, 255, 0, 0);
  }
}

// A smaller z is nearer, as the camera looks from z = -10: with 5 against -1, B is on top. In a
// full tie the sprite created later covers the earlier one, so B wins there as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortingTest,
    ::testing::Values(SortCase{"laterLayerWinsOverHigherOrder", "Foreground", -5, 0, "Default", 50, 0, true},
                      SortCase{"higherOrderWins", "Default", 3, 0, "Default", 2, 0, true},
                      SortCase{"nearerZWinsAtEqualOrder", "Default", 0, 5, "Default", 0, -1, false},
                      SortCase{"orderBeatsDepth", "Default", 1, 9, "Default", 0, -9, true},
                      SortCase{"tiesKeepCreationOrder", "Default", 0, 0, "Default", 0, 0, false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(RenderSystemTest, TiledSpriteFillsItsAreaWithoutSeams) {
  // 0.73-unit tiles (7.3 pixels at this zoom) over a 6 x 2 area from its bottom left corner.
  auto& r = AddSprite(Color{1, 0, 0, 1}, {-3, -1, 0});
  auto tile = std::make_shared<engine::Sprite>(*r.sprite);
  // A 10 pixel picture at 10 / 0.73 pixels per unit is 0.73 units wide. The width of 6 units isn't
  // a whole number of such tiles, and their edges fall between pixels, where a gap would let the
  // blue through and lower the red.
  tile->pixelsPerUnit = 10.0f / 0.73f;
  tile->pivot = {0.0f, 0.0f};
  r.sprite = tile;
  r.drawMode = engine::SpriteDrawMode::Tiled;
  r.size = {6.0f, 2.0f};
  const auto img = Frame();
  for (int x = 21; x < 79; ++x) EXPECT_EQ(At(img, x, 55).r, 255) << "seam at column " << x;
  // The area ends at row 40, but three rows of tiles reach 21.9 pixels up from row 60, to about
  // row 38. Row 35 is clear of both.
  ExpectColor(At(img, 50, 35), 0, 0, 255, 0);  // above the area (and its last row of tiles)
}

TEST_F(RenderSystemTest, HiddenRenderersAreNotDrawn) {
  auto& r = AddSprite(Color{1, 0, 0, 1}, {0, 0, 0});
  r.SetEnabled(false);
  ExpectColor(At(Frame(), 50, 50), 0, 0, 255, 0);
  // Enabled again so that the second check depends on the inactive object alone.
  r.SetEnabled(true);
  r.gameObject().SetActive(false);
  ExpectColor(At(Frame(), 50, 50), 0, 0, 255, 0);
}

TEST_F(RenderSystemTest, UnknownSortingLayerDrawsAsDefaultAndIsReportedOnce) {
  testing_support::LogCapture log;
  AddSprite(Color{1, 0, 0, 1}, {0, 0, 0}, "Nowhere", 0);
  ExpectColor(At(Frame(), 50, 50), 255, 0, 0, 0);
  // The second frame meets the same unknown name again; the count below stays at 1 only if the
  // report isn't repeated per frame.
  Frame();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains("Nowhere"));
}

TEST_F(RenderSystemTest, PassesRunByOrderAfterTheWorld) {
  // Fills the top half of the target, rows 0..49, with an opaque red whose strength tells which
  // pass drew last.
  struct FillPass : engine::RenderPass {
    int order_;
    Uint8 red;
    FillPass(int o, Uint8 r) : order_(o), red(r) {}
    int order() const override { return order_; }
    void Draw(engine::Engine&, engine::RenderContext& ctx) override {
      SDL_SetRenderDrawColor(ctx.sdl, red, 0, 0, 255);
      SDL_Rect rect{0, 0, ctx.width, ctx.height / 2};
      SDL_RenderFillRect(ctx.sdl, &rect);
    }
  };
  AddSprite(Color{0, 1, 0, 1}, {0, 0, 0});
  // Added in the reverse of their order values: if passes ran as they were added, the strip would
  // end at 100 instead of 200.
  render->AddPass(std::make_unique<FillPass>(200, 200));
  render->AddPass(std::make_unique<FillPass>(100, 100));
  const auto img = Frame();
  ExpectColor(At(img, 50, 10), 200, 0, 0, 0);  // the higher order drew last
  ExpectColor(At(img, 50, 53), 0, 255, 0, 0);  // the world below the passes' strip
}

TEST_F(RenderSystemTest, SavesTheFrameAsPngAndReportsAFileItCannotWrite) {
  AddSprite(Color{1, 0, 0, 1}, {0, 0, 0});
  Frame();
  testing_support::TempDir dir;
  const auto file = dir.path() / "frame.png";
  ASSERT_TRUE(render->SaveFrame(file));
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->w, kSize);
  EXPECT_EQ(loaded->h, kSize);
  SDL_FreeSurface(loaded);

  // Capturing starts after the successful save, so the one error counted belongs to the save
  // below. That one fails because its folder doesn't exist and SaveFrame doesn't create it.
  testing_support::LogCapture log;
  EXPECT_FALSE(render->SaveFrame(dir.path() / "missing" / "frame.png"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(RenderSystemTest, SoftwareFramesAreTheSameFromRunToRun) {
  // The fractional position, the rotation and the alpha bring filtering and blending into play,
  // where rounding could differ. Nothing moves between the two frames, so their bytes must match
  // exactly.
  AddSprite(Color{1, 0.5f, 0, 0.7f}, {0.3f, -1.2f, 0}).transform().SetRotation(33.0f);
  const auto a = Frame();
  const auto b = Frame();
  EXPECT_EQ(a.rgba, b.rgba);
}

}  // namespace
