#pragma once

namespace engine {

// The drawable size of the window (or of the headless render target) in pixels.
struct Screen {
  int width = 1080;
  int height = 1920;
};

}  // namespace engine
