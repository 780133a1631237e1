// On a software target a draw leaves out the pixels that a later draw covers with opaque
// ones: what is left out must be exactly what nobody sees.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "RenderFixture.h"
#include "platform/engine/render/CoverPlan.h"
#include "platform/engine/render/SoftwareCompositor.h"
#include "platform/engine/render/SpriteRenderer.h"

namespace {

using engine::Color;
using engine::CoverPlan;
using engine::SoftwareCompositor;

bool Shows(const pixman_region32_t* visible, int x, int y) {
  return visible == nullptr ||
         pixman_region32_contains_point(const_cast<pixman_region32_t*>(visible), x, y, nullptr);
}

TEST(CoverPlan, EachDrawShowsWhatNoLaterDrawCovers) {
  // A 100 x 100 target; step 1 covers the bottom half, step 3 the right half, step 2 nothing.
  CoverPlan plan;
  plan.Begin(100, 100);
  plan.Add(1, {{0, 50, 100, 50}});
  plan.Add(3, {{50, 0, 60, 100}, {-20, -20, 10, 10}});  // reaching beyond the target, one box wholly off it
  plan.Finish();
  const struct {
    std::size_t step;
    int x, y;
    bool shown;
  } cases[] = {
      {0, 10, 10, true}, {0, 10, 60, false}, {0, 60, 10, false},  // under both later covers
      {1, 10, 60, true}, {1, 60, 60, false},                      // its own cover still draws
      {2, 10, 60, true}, {2, 60, 10, false}, {3, 60, 10, true},   // nothing after the last
      {4, 60, 60, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Shows(plan.VisibleAt(c.step), c.x, c.y), c.shown)
        << "step " << c.step << " at " << c.x << "," << c.y;
  }
  EXPECT_EQ(plan.VisibleAt(3), nullptr) << "nothing covers after the last covering draw";
  EXPECT_FALSE(plan.coversAll());
  plan.Add(4, {{0, 0, 50, 50}});
  plan.Finish();
  // A new frame forgets the old covers; one box over everything covers all.
  plan.Begin(100, 100);
  plan.Add(0, {{0, 0, 100, 100}});
  plan.Finish();
  EXPECT_TRUE(plan.coversAll());
  EXPECT_EQ(plan.VisibleAt(0), nullptr);
}

// A 10 x 8 picture: two clear rows, three translucent ones, three opaque ones.
engine::Image Banded() {
  engine::Image image(10, 8);
  for (int y = 0; y < 8; ++y) {
    const std::uint8_t alpha = y < 2 ? 0 : (y < 5 ? 120 : 255);
    for (int x = 0; x < 10; ++x) {
      std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * 10 + x) * 4];
      p[0] = 200;
      p[1] = static_cast<std::uint8_t>(x * 20);
      p[2] = 40;
      p[3] = alpha;
    }
  }
  return image;
}

TEST(SoftwareCompositor, CoversOnlyTheOpaqueRowsOfAnUprightUntintedDrawItHasACopyFor) {
  const engine::Image image = Banded();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  auto place = [](float x, float y, float w, float h) {
    SoftwareCompositor::Placement p;
    p.rect = {x, y, w, h};
    p.pivot = {w * 0.5f, h * 0.5f};
    return p;
  };
  const struct {
    const char* name;
    SoftwareCompositor::Placement placement;
    bool drawnBefore;
    std::vector<SDL_Rect> expected;
  } cases[] = {
      {"1:1, the picture itself", place(3, 4, 10, 8), true, {{3, 9, 10, 3}}},
      // Scaled, the filter blends the first opaque row with the translucent one above it and
      // the last with nothing below it: those are not opaque.
      {"scaled twice as large, from its kept copy", place(20, 20, 20, 16), true, {{20, 31, 20, 5}}},
      {"at a size never drawn before: no copy yet", place(20, 20, 30, 24), false, {}},
      {"turned",
       [&] {
         auto p = place(3, 4, 10, 8);
         p.degrees = 30.0f;
         return p;
       }(),
       true,
       {}},
      {"translucent",
       [&] {
         auto p = place(3, 4, 10, 8);
         p.tint.a = 0.9f;
         return p;
       }(),
       true,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SoftwareCompositor compositor(surface);
    compositor.EndFrame();  // past a scene's first frame, which makes copies at first sight
    if (c.drawnBefore) {
      for (int frame = 0; frame < 2; ++frame) {
        ASSERT_TRUE(compositor.Draw(image, c.placement));
        compositor.EndFrame();
      }
    }
    std::vector<SDL_Rect> opaque;
    compositor.BeginCover();
    compositor.Cover(image, c.placement, opaque);
    ASSERT_EQ(opaque.size(), c.expected.size());
    for (std::size_t i = 0; i < opaque.size(); ++i) {
      EXPECT_TRUE(SDL_RectEquals(&opaque[i], &c.expected[i]))
          << opaque[i].x << "," << opaque[i].y << " " << opaque[i].w << "x" << opaque[i].h;
    }
  }
  SDL_FreeSurface(surface);
}

// A picture whose pixels are all alike is drawn as the rectangle it fills, scaled, tinted or
// mirrored, without a copy; opaque, it covers that rectangle from its first frame on.
TEST(SoftwareCompositor, APictureOfOneColourFillsItsRectangle) {
  engine::Image one(3, 2);
  for (std::size_t i = 0; i < 6; ++i) {
    one.rgba[i * 4 + 0] = 200;
    one.rgba[i * 4 + 1] = 100;
    one.rgba[i * 4 + 2] = 50;
    one.rgba[i * 4 + 3] = 255;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  SDL_FillRect(surface, nullptr, 0xff102030u);
  SoftwareCompositor compositor(surface);
  compositor.EndFrame();
  SoftwareCompositor::Placement p;
  p.rect = {-4.0f, 20.0f, 10.0f, 30.0f};  // reaching beyond the left and bottom edges
  p.flipX = true;
  p.tint = Color{0.5f, 1.0f, 1.0f, 1.0f};
  ASSERT_TRUE(compositor.Draw(one, p));
  const auto* px = static_cast<const std::uint32_t*>(surface->pixels);
  EXPECT_EQ(px[20 * 32 + 0], 0xff646432u) << "red halved by the tint";
  EXPECT_EQ(px[31 * 32 + 5], 0xff646432u);
  EXPECT_EQ(px[20 * 32 + 6], 0xff102030u) << "beyond the rectangle";
  EXPECT_EQ(px[19 * 32 + 0], 0xff102030u);
  std::vector<SDL_Rect> opaque;
  compositor.BeginCover();
  compositor.Cover(one, p, opaque);
  ASSERT_EQ(opaque.size(), 1u);
  const SDL_Rect all{-4, 20, 10, 30};
  EXPECT_TRUE(SDL_RectEquals(&opaque[0], &all));
  SDL_FreeSurface(surface);
}

class CoveredFrameTest : public render_test::RenderFixture {};

// A sky behind a picture whose top is translucent and whose bottom is opaque, moved a
// little each frame: the first frame draws without copies, later ones from copies and with
// covers. The sky must show through the translucent rows on every frame.
TEST_F(CoveredFrameTest, TheSkyShowsThroughWhatIsNotOpaqueOnEveryFrame) {
  auto& skyObj = engine.CreateObject("Sky");
  skyObj.AddComponent<engine::SpriteRenderer>().sprite = SolidSprite(Color::FromBytes(100, 150, 30));
  skyObj.transform().SetLocalScale({12.0f, 12.0f, 1.0f});  // 12 x 12 units: more than the view
  auto front = std::make_shared<engine::Sprite>();
  front->image = std::make_shared<engine::Image>(Banded());
  front->pixelsPerUnit = 2.0f;  // 5 x 4 units, 50 x 40 pixels, its centre on its position
  auto& frontObj = engine.CreateObject("Front");
  auto& frontRenderer = frontObj.AddComponent<engine::SpriteRenderer>();
  frontRenderer.sprite = front;
  frontRenderer.sortingOrder = 1;

  for (int frame = 0; frame < 4; ++frame) {
    SCOPED_TRACE(frame);
    // Rows 30..40 of the frame clear, 40..55 translucent, 55..70 opaque, moved up 2 pixels
    // and right 3.7 a frame.
    frontObj.transform().SetPosition({-1.0f + 0.37f * frame, 0.2f * frame, 0.0f});
    const engine::Image image = Frame();
    const auto translucent = At(image, 50, 47 - frame * 2);
    const auto opaque = At(image, 50, 62 - frame * 2);
    EXPECT_EQ(opaque.r, 200);
    EXPECT_EQ(opaque.b, 40);
    // 200, 40 at alpha 120 over the sky's 100, 30 (over the camera's background instead:
    // 94, 154).
    EXPECT_NEAR(translucent.r, 147, 3);
    EXPECT_NEAR(translucent.b, 35, 3);
    const auto sky = At(image, 50, 10);
    EXPECT_EQ(sky.r, 100);
    EXPECT_EQ(sky.b, 30);
  }
}

}  // namespace
