#include "app/WindowOutput.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/render/SdlPointerFeed.h"

namespace app {

namespace {
constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
}  // namespace

WindowOutput::WindowOutput(SDL_Window* window) : window_(window) {
  // Linux without a render node has no GPU: no GL context is started just to find that out
  // (on llvmpipe that alone takes a good part of the start-up).
  if (HasGpuNode())
    gpu_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (gpu_ != nullptr && RasterisesInSoftware(gpu_)) {
    SDL_DestroyRenderer(gpu_);
    gpu_ = nullptr;
  }
  if (gpu_ != nullptr) return;
  // SDL would otherwise show a window surface through a GL texture, on the same driver.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr) {
    engine::Log::Error("APP", std::string("cannot draw on the window: ") + SDL_GetError());
    return;
  }
  software_ = true;
  engine::Log::Info("APP", "no GPU renderer: frames are drawn in software and copied to the window");
}

WindowOutput::~WindowOutput() {
  if (gpu_ != nullptr) SDL_DestroyRenderer(gpu_);
}

bool WindowOutput::HasGpuNode() {
#ifdef __linux__
  // SDL_RENDER_DRIVER names a renderer to use whatever the machine has.
  if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr) return true;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  }
  return false;
#else
  return true;
#endif
}

bool WindowOutput::RasterisesInSoftware(SDL_Renderer* renderer) {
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

void WindowOutput::DrawableSize(int& width, int& height) const {
  width = height = 0;
  if (gpu_ != nullptr) {
    SDL_GetRendererOutputSize(gpu_, &width, &height);
  } else if (SDL_Surface* shown = software_ ? SDL_GetWindowSurface(window_) : nullptr) {
    width = shown->w;  // anew after a resize
    height = shown->h;
  }
}

void WindowOutput::FrameCapacity(int& width, int& height) const {
  DrawableSize(width, height);
  SDL_Rect display{};
  const int index = SDL_GetWindowDisplayIndex(window_);
  if (index < 0 || SDL_GetDisplayBounds(index, &display) != 0) return;
  // Display bounds are in points; a high-density window has more pixels per point.
  int pointsW = 0;
  int pointsH = 0;
  SDL_GetWindowSize(window_, &pointsW, &pointsH);
  const float density = pointsW > 0 ? static_cast<float>(width) / static_cast<float>(pointsW) : 1.0f;
  width = std::max(width, static_cast<int>(static_cast<float>(display.w) * density));
  height = std::max(height, static_cast<int>(static_cast<float>(display.h) * density));
}

void WindowOutput::Fit(engine::Engine& engine, engine::SdlPointerFeed& pointer) {
  int windowW = 0;
  int windowH = 0;
  int drawW = 0;
  int drawH = 0;
  SDL_GetWindowSize(window_, &windowW, &windowH);
  DrawableSize(drawW, drawH);
  shown_ = engine::Letterbox::For(drawW, drawH);
  if (auto* render = engine.GetSystem<engine::RenderSystem>()) {
    // The software surface draws from its own top left corner; Present places the picture.
    render->SetViewport(gpu_ != nullptr ? shown_ : engine::Letterbox{0, 0, shown_.width, shown_.height});
    render->SyncScreen(engine);
  } else {
    engine.screen() = {shown_.width, shown_.height};
  }
  pointer.SetSizes(windowW, windowH, drawW, drawH);
  pointer.SetPicture(shown_, engine.screen().width, engine.screen().height);
}

void WindowOutput::Present(engine::Engine& engine) {
  if (gpu_ != nullptr) {
    SDL_RenderPresent(gpu_);
    return;
  }
  auto* render = engine.GetSystem<engine::RenderSystem>();
  SDL_Surface* frame = render != nullptr ? render->surface() : nullptr;
  SDL_Surface* shown = software_ ? SDL_GetWindowSurface(window_) : nullptr;  // anew after a resize
  if (frame == nullptr || shown == nullptr) return;
  SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
  SDL_Rect picture{0, 0, std::min(render->width(), frame->w), std::min(render->height(), frame->h)};
  SDL_Rect place{shown_.x, shown_.y, shown_.width, shown_.height};
  if (place.w != shown->w || place.h != shown->h)
    SDL_FillRect(shown, nullptr, SDL_MapRGB(shown->format, 0, 0, 0));
  if (picture.w == place.w && picture.h == place.h) {
    SDL_BlitSurface(frame, &picture, shown, &place);
  } else {
    SDL_BlitScaled(frame, &picture, shown, &place);  // a window larger than the display
  }
  SDL_UpdateWindowSurface(window_);
}

}  // namespace app
