#pragma once

#include <SDL.h>

#include <optional>

#include "app/WindowSurface.h"
#include "platform/engine/render/Letterbox.h"

namespace engine {
class Engine;
class SdlPointerFeed;
}  // namespace engine

namespace app {

// Where a window's frames are drawn: on the window's GPU renderer when it has a real one,
// else on the render system's own software surface, copied onto the window each frame.
// A GPU driver that rasterises on the processor (Mesa's llvmpipe under a display without
// a GPU, a browser's WebGL drawn by SwiftShader) counts as none: it holds 60 fps only by
// keeping several cores busy, where the software surface's fast path needs a fraction of
// one. What differs between the desktop and the browser is in WindowSurface.h.
class WindowOutput {
 public:
  explicit WindowOutput(SDL_Window* window);
  ~WindowOutput();
  WindowOutput(const WindowOutput&) = delete;
  WindowOutput& operator=(const WindowOutput&) = delete;

  // The GPU renderer to draw on, or nullptr: draw on a software surface of size().
  SDL_Renderer* gpu() const { return gpu_; }
  // False when the window has neither a renderer nor a surface to show frames on.
  bool ok() const { return gpu_ != nullptr || surface_.has_value(); }
  // The window's size in pixels.
  void DrawableSize(int& width, int& height) const;
  // The largest frame the software surface must hold: the display's size, or the window's
  // if it is larger.
  void FrameCapacity(int& width, int& height) const;
  // Fits this frame to the window as it is now (after a resize too): the game's picture in
  // the window's letterbox (engine::Letterbox), the screen laid out at the picture's size,
  // the pointer read in the picture's pixels.
  void Fit(engine::Engine& engine, engine::SdlPointerFeed& pointer);
  // Shows the frame the engine has drawn, with black bars around it.
  void Present(engine::Engine& engine);

 private:
  SDL_Window* window_;
  SDL_Renderer* gpu_ = nullptr;
  std::optional<WindowSurface> surface_;  // frames drawn in software are shown here
  engine::Letterbox shown_;               // where the picture shows in the window
};

}  // namespace app
