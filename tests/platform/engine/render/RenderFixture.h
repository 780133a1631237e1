#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/core/Engine.h"
#include "platform/engine/harness/HeadlessRunner.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/render/Sprite.h"

namespace render_test {

struct Rgba {
  int r, g, b, a;
};

// A headless engine drawing on a small software surface, with a main camera at the origin
// showing 10 x 10 world units (100 x 100 pixels: 10 pixels per unit).
class RenderFixture : public ::testing::Test {
 protected:
  static constexpr int kSize = 100;

  RenderFixture() : runner(engine) {
    render = &engine::InstallRender(engine, nullptr, kSize, kSize);
    auto& obj = engine.CreateObject("Main Camera");
    obj.SetTag("MainCamera");
    obj.transform().SetPosition({0, 0, -10});
    camera = &obj.AddComponent<engine::Camera>();
    camera->orthographicSize = 5.0f;
    camera->backgroundColor = engine::Color::FromBytes(0, 0, 255);
  }

  // Runs one frame (which draws) and reads it back.
  engine::Image Frame() {
    runner.Step();
    return render->ReadFrame();
  }

  // Pixel at (x, y) with y measured from the top, as SDL and PNG files count.
  static Rgba At(const engine::Image& img, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * img.width + x) * 4;
    return {img.rgba[i], img.rgba[i + 1], img.rgba[i + 2], img.rgba[i + 3]};
  }

  static engine::SpriteRef SolidSprite(engine::Color c, int w = 10, int h = 10, float ppu = 10.0f) {
    auto image = std::make_shared<engine::Image>(w, h);
    for (int i = 0; i < w * h; ++i) {
      image->rgba[i * 4 + 0] = static_cast<std::uint8_t>(c.r * 255);
      image->rgba[i * 4 + 1] = static_cast<std::uint8_t>(c.g * 255);
      image->rgba[i * 4 + 2] = static_cast<std::uint8_t>(c.b * 255);
      image->rgba[i * 4 + 3] = static_cast<std::uint8_t>(c.a * 255);
    }
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->image = image;
    sprite->pixelsPerUnit = ppu;
    return sprite;
  }

  engine::Engine engine;
  engine::HeadlessRunner runner;
  engine::RenderSystem* render = nullptr;
  engine::Camera* camera = nullptr;
};

}  // namespace render_test
