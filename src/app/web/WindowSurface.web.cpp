// The browser's side of WindowSurface.h. The page (web/inkroll.js) finds out, while the game
// downloads, whether its WebGL is drawn on the processor (headless Chromium's SwiftShader, a
// browser without a usable GPU); then no WebGL context is made on the canvas, and the
// frames the game draws in software go to the canvas's 2D context, one putImageData each.
#include <emscripten.h>

#include <algorithm>
#include <cstddef>

#include "app/WindowSurface.h"

namespace app {
namespace {

// clang-format off
EM_JS(int, PageWebGlInSoftware, (), {
  return Module['inkrollWebGlInSoftware'] ? 1 : 0;
});

EM_JS(int, PageOpenCanvas2d, (), {
  var canvas = Module['canvas'];
  var context = canvas ? canvas.getContext('2d', {alpha: false}) : null;
  if (!context) return 0;
  Module['inkrollCanvas2d'] = context;
  return 1;
});

EM_JS(void, PageCanvasSize, (int* width, int* height), {
  var canvas = Module['canvas'];
  HEAP32[width >> 2] = canvas ? canvas.width : 0;
  HEAP32[height >> 2] = canvas ? canvas.height : 0;
});

// `pixels`: width x height, 4 bytes each in the order red, green, blue, alpha.
EM_JS(void, PagePutFrame, (const void* pixels, int width, int height), {
  var context = Module['inkrollCanvas2d'];
  if (!context) return;
  var bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
  context.putImageData(new ImageData(bytes, width, height), 0, 0);
});
// clang-format on

// One ARGB8888 pixel (bytes blue, green, red, alpha) in the canvas's byte order (red,
// green, blue, alpha), opaque: the canvas has no alpha.
constexpr std::uint32_t ToCanvas(std::uint32_t argb) {
  return 0xFF000000u | (argb & 0x0000FF00u) | ((argb >> 16) & 0xFFu) | ((argb & 0xFFu) << 16);
}
static_assert(ToCanvas(0x80112233u) == 0xFF332211u);

}  // namespace

bool MayHaveGpu() {
  return PageWebGlInSoftware() == 0;
}

bool RasterisesInSoftware(SDL_Renderer* /*renderer*/) {
  return false;  // the page asked before the renderer was made (MayHaveGpu)
}

bool WindowSurface::Open() {
  if (PageOpenCanvas2d() != 0) return true;
  SDL_SetError("the canvas gives no 2D context");
  return false;
}

void WindowSurface::Size(int& width, int& height) const {
  PageCanvasSize(&width, &height);
}

void WindowSurface::Show(SDL_Surface* frame, const SDL_Rect& picture, const engine::Letterbox& place) {
  int width = 0;
  int height = 0;
  Size(width, height);
  if (width <= 0 || height <= 0) return;
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (pixels_.size() != count) pixels_.resize(count);
  // Black bars around a picture that does not fill the canvas; the picture where it fits.
  if (place.x != 0 || place.y != 0 || place.width != width || place.height != height)
    std::fill(pixels_.begin(), pixels_.end(), ToCanvas(0));
  const int rows = std::min({picture.h, place.height, height - place.y});
  const int columns = std::min({picture.w, place.width, width - place.x});
  if (place.x < 0 || place.y < 0 || rows <= 0 || columns <= 0) return;
  const auto* source = static_cast<const std::uint8_t*>(frame->pixels);
  for (int y = 0; y < rows; ++y) {
    const auto* from = reinterpret_cast<const std::uint32_t*>(
                           source + static_cast<std::ptrdiff_t>(picture.y + y) * frame->pitch) +
                       picture.x;
    std::uint32_t* to =
        pixels_.data() + static_cast<std::size_t>(place.y + y) * static_cast<std::size_t>(width) + place.x;
    for (int x = 0; x < columns; ++x) to[x] = ToCanvas(from[x]);
  }
  PagePutFrame(pixels_.data(), width, height);
}

}  // namespace app
