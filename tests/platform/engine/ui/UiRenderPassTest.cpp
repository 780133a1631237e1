#include "platform/engine/ui/UiRenderPass.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/engine/render/RenderSystem.h"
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
  const std::size_t steady = render.textures().size();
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
  auto centre = [&] {
    const engine::Image frame = render.ReadFrame();
    const std::size_t i = (static_cast<std::size_t>(frame.height / 2) * frame.width + frame.width / 2) * 4;
    return std::array<int, 3>{frame.rgba[i], frame.rgba[i + 1], frame.rgba[i + 2]};
  };
  EXPECT_EQ(centre(), (std::array<int, 3>{255, 0, 0}));
  const auto background = [&] {
    image.SetEnabled(false);
    w.runner.Step();
    return centre();
  }();
  EXPECT_NE(background, (std::array<int, 3>{255, 0, 0}));
  image.SetEnabled(true);
  image.color.a = 0;
  w.runner.Step();
  EXPECT_EQ(centre(), background);
}

}  // namespace
