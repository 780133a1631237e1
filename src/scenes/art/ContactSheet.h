#pragma once

#include <string>
#include <vector>

#include "platform/engine/render/Sprite.h"

namespace inkroll::art {

class ArtLibrary;

// Pictures of the art for the docs and for checking it by eye: every sprite in a grid
// with its name, and each map's layers stacked the way a scene shows them.
class ContactSheet {
 public:
  static engine::Image Compose(const std::vector<engine::SpriteRef>& sprites, int columns, int cell);
  // One preview per map theme: sky, far scenery, ground and sun or moon.
  static engine::Image ComposeMaps(ArtLibrary& library);

  // Draws `src` scaled into the rectangle (x, y, w, h) of `dst`, "over" what is there.
  static void Blit(engine::Image& dst, const engine::Image& src, int x, int y, int w, int h);
  // Writes a PNG; false (with one logged line) if it cannot.
  static bool SavePng(const engine::Image& image, const std::string& path);
};

}  // namespace inkroll::art
