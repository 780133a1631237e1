#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/harness/HeadlessRunner.h"
#include "platform/engine/render/RenderSystem.h"

namespace scenes_test {

// A rectangle in a picture's pixels, y down, or on screen, y up (each user says which).
struct PixelBox {
  float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
};

inline const std::uint8_t* PixelOf(const engine::Image& image, int x, int y) {
  return &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
}

// The screen box (y up) of the pixels that change when `element` is hidden: its ink, the
// outline and the shadow of a text included. Empty (left > right) when nothing changes.
// `within` (a screen box, y up) limits the search, so that what moves elsewhere on screen
// (a spinner turning) is not taken for the element's ink. `step`: a frame runs before each
// picture (a layout that has just changed settles); without it both pictures show the same
// moment, so that what else moves on screen (a window scaling in) is left out.
inline PixelBox InkOf(engine::Engine& engine, engine::HeadlessRunner& runner, engine::GameObject& element,
                      PixelBox within = {-1e9f, 1e9f, 1e9f, -1e9f}, bool step = true) {
  engine::RenderSystem& output = *engine.GetSystem<engine::RenderSystem>();
  if (step) runner.Step();
  output.Render(engine);
  const engine::Image with = output.ReadFrame();
  element.SetActive(false);
  if (step) runner.Step();
  output.Render(engine);
  const engine::Image without = output.ReadFrame();
  element.SetActive(true);
  PixelBox ink{1e9f, -1e9f, -1e9f, 1e9f};
  for (int y = 0; y < with.height; ++y) {
    for (int x = 0; x < with.width; ++x) {
      const std::uint8_t* a = PixelOf(with, x, y);
      const std::uint8_t* b = PixelOf(without, x, y);
      if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) < 24) continue;
      const float up = static_cast<float>(with.height - y);  // the pixel's top edge, y up
      if (x < within.left || x + 1 > within.right || up > within.top || up - 1.0f < within.bottom) continue;
      ink.left = std::min(ink.left, static_cast<float>(x));
      ink.right = std::max(ink.right, static_cast<float>(x + 1));
      ink.top = std::max(ink.top, up);
      ink.bottom = std::min(ink.bottom, up - 1.0f);
    }
  }
  return ink;
}

}  // namespace scenes_test
