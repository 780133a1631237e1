#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/engine/render/Letterbox.h"

namespace app {

// What differs between the desktop and the browser in showing a window's frames
// (WindowSurface.native.cpp, web/WindowSurface.web.cpp); WindowOutput decides with them.

// Whether a GPU renderer may be worth creating: false where the one there would draw in
// software anyway and this is known before it is created (no render node on Linux; a
// browser whose WebGL is drawn on the processor). In the browser this must be known first:
// a canvas that once had a WebGL context cannot be drawn on in 2D any more.
bool MayHaveGpu();
// Whether a GPU renderer that was created rasterises on the processor after all (Mesa's
// llvmpipe), asked of its driver.
bool RasterisesInSoftware(SDL_Renderer* renderer);

// The window's own surface, for frames drawn in software.
class WindowSurface {
 public:
  explicit WindowSurface(SDL_Window* window) : window_(window) {}
  // False (with SDL's error) when the window has no surface to show frames on.
  bool Open();
  // Its size in pixels, read anew (a window may be resized).
  void Size(int& width, int& height) const;
  // Shows `picture` of the software frame (ARGB8888) at `place` on the window, black
  // around it.
  void Show(SDL_Surface* frame, const SDL_Rect& picture, const engine::Letterbox& place);

 private:
  [[maybe_unused]] SDL_Window* window_;  // the browser shows frames on the page's canvas
  std::vector<std::uint32_t> pixels_;    // in the browser: the frame in the canvas's byte order
};

}  // namespace app
