#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/engine/render/Light2D.h"
#include "platform/engine/render/LightMap.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/WorldCanvas.h"

namespace {

using engine::Color;
using render_test::RenderFixture;

class LightTest : public RenderFixture {
 protected:
  LightTest() {
    // A grey floor over the whole view.
    auto& floor = engine.CreateObject("Floor").AddComponent<engine::SpriteRenderer>();
    floor.sprite = SolidSprite(Color{0.5f, 0.5f, 0.5f, 1.0f});
    floor.transform().SetLocalScale({10, 10, 1});
  }
  engine::Light2D& AddLight(engine::Light2DType type, float intensity, engine::Vec3 at = {}) {
    auto& obj = engine.CreateObject("Light");
    obj.transform().SetPosition(at);
    auto& light = obj.AddComponent<engine::Light2D>();
    light.lightType = type;
    light.intensity = intensity;
    return light;
  }
};

TEST_F(LightTest, GlobalLightScalesTheWorldAndColourTints) {
  EXPECT_NEAR(At(Frame(), 50, 50).r, 128, 1);  // no light: the world's own colours
  auto& light = AddLight(engine::Light2DType::Global, 0.5f);
  EXPECT_NEAR(At(Frame(), 50, 50).r, 64, 2);
  light.intensity = 1.5f;
  EXPECT_GT(At(Frame(), 50, 50).r, 150);
  light.intensity = 1.0f;
  light.color = Color{1, 0.5f, 0.5f, 1};
  const auto tinted = At(Frame(), 50, 50);
  EXPECT_NEAR(tinted.r, 128, 1);
  EXPECT_NEAR(tinted.g, 64, 2);
  light.gameObject().SetActive(false);
  EXPECT_NEAR(At(Frame(), 50, 50).g, 128, 1);
}

TEST_F(LightTest, LayersFromTheFirstUnlitOneOnKeepTheirOwnColours) {
  render->sortingLayers().Set({"Default", "Ball"});
  render->sortingLayers().SetUnlitFrom("Ball");
  auto& ball = engine.CreateObject("Ball").AddComponent<engine::SpriteRenderer>();
  ball.sprite = SolidSprite(Color{0.5f, 0.5f, 0.5f, 1.0f});
  ball.sortingLayerName = "Ball";
  ball.transform().SetPosition({-3, 0, 0});
  AddLight(engine::Light2DType::Global, 0.5f);
  const auto img = Frame();
  EXPECT_NEAR(At(img, 20, 50).r, 128, 1);  // the ball's layer: drawn after the light
  EXPECT_NEAR(At(img, 80, 50).r, 64, 2);   // the floor: lit
}

TEST_F(LightTest, PointLightBrightensItsDiscOverTheAmbientLight) {
  AddLight(engine::Light2DType::Global, 0.3f);
  auto& point = AddLight(engine::Light2DType::Point, 0.7f, {-2, 0, 0});
  point.radius = 2.0f;
  const auto img = Frame();
  EXPECT_NEAR(At(img, 30, 50).r, 128, 4);           // centre: ambient 0.3 + 0.7
  EXPECT_NEAR(At(img, 80, 50).r, 38, 4);            // far away: ambient only
  EXPECT_LT(At(img, 46, 50).r, At(img, 36, 50).r);  // fading towards the rim
}

// A window's renderer offers no pixels to scale: the light goes on with blend fills, exact
// when it darkens, an even lift toward white when it brightens.
TEST_F(LightTest, WithoutDirectPixelsFillsGiveTheLight) {
  engine::LightMap map;
  auto& light = AddLight(engine::Light2DType::Global, 0.5f);
  light.color = Color{1, 0.5f, 1, 1};
  auto lit = [&](float intensity) {
    light.intensity = intensity;
    SDL_SetRenderDrawColor(render->sdl(), 128, 128, 128, 255);
    SDL_RenderClear(render->sdl());
    engine::RenderContext ctx{render->sdl(), kSize, kSize, render->textures()};
    const engine::Image dot(1, 1);
    engine::WorldCanvas canvas(ctx, *camera, dot);
    map.Apply(canvas, {&light}, nullptr);
    return At(render->ReadFrame(), 50, 50);
  };
  const auto dim = lit(0.5f);
  EXPECT_NEAR(dim.r, 64, 2);
  EXPECT_NEAR(dim.g, 32, 2);
  const auto bright = lit(1.6f);
  EXPECT_GT(bright.r, 180);
  EXPECT_NEAR(bright.g, 102, 2);  // 0.8 of the green: darkened exactly
}

}  // namespace
