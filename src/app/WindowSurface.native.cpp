#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/WindowSurface.h"

namespace app {

namespace {
constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
}  // namespace

bool MayHaveGpu() {
#ifdef __linux__
  // SDL_RENDER_DRIVER names a renderer to use whatever the machine has.
  if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr) return true;
  // Linux without a render node has no GPU: no GL context is started just to find that out
  // (on llvmpipe that alone takes a good part of the start-up).
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  }
  return false;
#else
  return true;
#endif
}

bool RasterisesInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) return true;
  if (std::string(info.name).rfind("opengl", 0) != 0) return false;  // "opengl", "opengles2"
  // The renderer's GL context is current: ask the driver what it rasterises with.
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (getString == nullptr) return false;
  const unsigned char* raw = getString(kGlRenderer);
  if (raw == nullptr) return false;
  std::string name(reinterpret_cast<const char*>(raw));
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "software"}) {
    if (name.find(soft) != std::string::npos) return true;
  }
  return false;
}

bool WindowSurface::Open() {
  // SDL would otherwise show a window surface through a GL texture, on the same driver.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_GetWindowSurface(window_) != nullptr;
}

void WindowSurface::Size(int& width, int& height) const {
  width = height = 0;
  if (SDL_Surface* shown = SDL_GetWindowSurface(window_)) {  // anew after a resize
    width = shown->w;
    height = shown->h;
  }
}

void WindowSurface::Show(SDL_Surface* frame, const SDL_Rect& picture, const engine::Letterbox& place) {
  SDL_Surface* shown = SDL_GetWindowSurface(window_);  // anew after a resize
  if (shown == nullptr) return;
  SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
  SDL_Rect to{place.x, place.y, place.width, place.height};
  if (to.w != shown->w || to.h != shown->h) SDL_FillRect(shown, nullptr, SDL_MapRGB(shown->format, 0, 0, 0));
  if (picture.w == to.w && picture.h == to.h) {
    SDL_BlitSurface(frame, &picture, shown, &to);
  } else {
    SDL_BlitScaled(frame, &picture, shown, &to);  // a window larger than the display
  }
  SDL_UpdateWindowSurface(window_);
}

}  // namespace app
