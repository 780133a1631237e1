/*
 * Checks what the UI pass leaves undrawn and which textures it lets go, using a RenderSystem
 * without a window at 270 x 480, where one pixel is 4 canvas units. The render system is added
 * after the UI, which connects its pass on a later frame, so tests step the runner before they
 * look at textures or pixels.
 */
#include "platform/engine/ui/UiRenderPass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "UiFixture.h"
#include "platform/engine/render/RenderPass.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIImage.h"

namespace {

TEST(UiRenderPass, ACounterThatChangesEveryFrameKeepsOnlyTheTexturesInUse) {
  ui_test::UiWorld w(270, 480);
  // Installed after the UI: the UI hands it its pass on the next frame.
  auto& render = w.engine.AddSystem(std::make_unique<engine::RenderSystem>(nullptr, 270, 480));
  auto& label = w.Element("Coins", {0, 0}, {600, 120});
  label.gameObject().AddComponent<engine::UIImage>();
  auto& text = label.gameObject().AddComponent<engine::Text>();
  text.SetText("999");
  w.runner.Step();
  // Baseline with the label's image and first count on show.
  const std::size_t steady = render.textures().size();
  // The counts run from 1000 to 5403 without repeating, so no picture can serve twice; if old ones
  // were kept, the store would grow by about 120.
  for (int i = 0; i < 120; ++i) {
    text.SetText(std::to_string(1000 + i * 37));  // a coin count rolling up
    w.runner.Step();
  }
  EXPECT_LE(render.textures().size(), steady + 1);

  w.engine.Destroy(label.gameObject());
  w.runner.Step(2);
  EXPECT_LT(render.textures().size(), steady);  // the last count's picture went with it
}

TEST(UiRenderPass, AnInvisibleOrDisabledGraphicDrawsNothing) {
  ui_test::UiWorld w(270, 480);
  // Installed after the UI: the UI hands it its pass on the next frame.
  auto& render = w.engine.AddSystem(std::make_unique<engine::RenderSystem>(nullptr, 270, 480));
  auto& box = w.Element("Box", {0, 0}, {1920, 1920}, {0, 0}, {1, 1});
  auto& image = box.gameObject().AddComponent<engine::UIImage>();
  image.cornerRadius = 0;
  image.color = engine::Color{1, 0, 0, 1};
  w.runner.Step();
  // Red, green and blue of the middle pixel, at 4 bytes a pixel: (240 * 270 + 135) * 4 = 259740.
  auto centre = [&] {
    const engine::Image frame = render.ReadFrame();
    const std::size_t i = (static_cast<std::size_t>(frame.height / 2) * frame.width + frame.width / 2) * 4;
    return std::array<int, 3>{frame.rgba[i], frame.rgba[i + 1], frame.rgba[i + 2]};
  };
  EXPECT_EQ(centre(), (std::array<int, 3>{255, 0, 0}));
  // Runs at once: it reads the colour behind the disabled image, so the test needn't know the
  // clear colour.
  const auto background = [&] {
    image.SetEnabled(false);
    w.runner.Step();
    return centre();
  }();
  EXPECT_NE(background, (std::array<int, 3>{255, 0, 0}));
  image.SetEnabled(true);
  // Enabled again but fully transparent, so a match with the background now depends on alpha
  // alone.
  image.color.a = 0;
  w.runner.Step();
  EXPECT_EQ(centre(), background);
}

// A pass at the world's order that counts the frames it was asked to draw.
struct CountingPass : engine::RenderPass {
  // Points to the test's own counter, because the pass itself is handed over to the render system.
  int* drawn;
  explicit CountingPass(int* count) : drawn(count) {}
  int order() const override { return 0; }
  void Draw(engine::Engine&, engine::RenderContext&) override { ++*drawn; }
};

TEST(UiRenderPass, AnOpaquePlainPanelOverTheWholeFrameHidesTheWorldWhichIsNotDrawn) {
  struct Case {
    const char* what;
    engine::Vec2 size;  // beyond the anchors, which span the canvas
    float alpha;
    bool picture;
    bool worldDrawn;
  };
  // The size adds to anchors that span the canvas, so -4 units leave the panel one pixel narrower
  // than the frame, and the world must be drawn.
  const Case cases[] = {
      {"opaque, the whole frame", {0, 0}, 1.0f, false, false},
      {"opaque, larger than the frame", {200, 200}, 1.0f, false, false},
      {"opaque, a pixel short of it", {-4, 0}, 1.0f, false, true},
      {"see-through", {0, 0}, 0.99f, false, true},
      {"a picture (its pixels may be see-through)", {0, 0}, 1.0f, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui_test::UiWorld w(270, 480);
    auto& render = w.engine.AddSystem(std::make_unique<engine::RenderSystem>(nullptr, 270, 480));
    int worldFrames = 0;
    render.AddPass(std::make_unique<CountingPass>(&worldFrames));
    auto& panel = w.Element("Loading", {0, 0}, c.size, {0, 0}, {1, 1});
    auto& image = panel.gameObject().AddComponent<engine::UIImage>();
    image.cornerRadius = 0;
    image.color = engine::Color{0, 0, 1, c.alpha};
    if (c.picture) {
      auto sprite = std::make_shared<engine::Sprite>();
      auto pixels = std::make_shared<engine::Image>(4, 4);
      // All pixels are opaque, so the world is drawn merely because a sprite is set.
      std::fill(pixels->rgba.begin(), pixels->rgba.end(), 255);
      sprite->image = pixels;
      image.sprite = sprite;
    }
    // The count covers all three frames, so a hidden world must not be drawn even in the first.
    w.runner.Step(3);
    EXPECT_EQ(worldFrames > 0, c.worldDrawn);
    if (!c.worldDrawn) {
      const engine::Image frame = render.ReadFrame();
      // Samples the first pixel, the start of the middle row and the last pixel, to show that the
      // panel reaches the frame's corners.
      for (const std::size_t i : {std::size_t{0}, (frame.rgba.size() / 8) * 4, frame.rgba.size() - 4}) {
        EXPECT_EQ((std::array<int, 3>{frame.rgba[i], frame.rgba[i + 1], frame.rgba[i + 2]}),
                  (std::array<int, 3>{0, 0, 255}));
      }
    }
  }
}

}  // namespace
