#pragma once

#include <SDL.h>

namespace engine {
class Engine;
}

namespace app {

// Where a window's frames are drawn: on the window's GPU renderer when it has a real one,
// else on the render system's own software surface, copied onto the window each frame.
// A GPU driver that rasterises on the processor (Mesa's llvmpipe under a display without
// a GPU) counts as none: it holds 60 fps only by keeping several cores busy, where the
// software surface's fast path needs a fraction of one.
class WindowOutput {
 public:
  explicit WindowOutput(SDL_Window* window);
  ~WindowOutput();
  WindowOutput(const WindowOutput&) = delete;
  WindowOutput& operator=(const WindowOutput&) = delete;

  // The GPU renderer to draw on, or nullptr: draw on a software surface of size().
  SDL_Renderer* gpu() const { return gpu_; }
  // False when the window has neither a renderer nor a surface to show frames on.
  bool ok() const { return gpu_ != nullptr || software_; }
  // The frame's size in pixels.
  void DrawableSize(int& width, int& height) const;
  // Shows the frame the engine has drawn.
  void Present(engine::Engine& engine);

 private:
  static bool HasGpuNode();
  static bool RasterisesInSoftware(SDL_Renderer* renderer);

  SDL_Window* window_;
  SDL_Renderer* gpu_ = nullptr;
  bool software_ = false;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace app
