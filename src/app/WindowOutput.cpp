/*
 * Picks once, at construction, between a GPU renderer and the window's own surface, and sizes and
 * shows frames by that choice. For each frame Fit comes first: it works out the letterbox, keeps
 * it in shown_ and passes it on to the render system, if there is one, and the pointer. Present
 * then shows what was drawn, and in software reads shown_ to place it.
 */
#include "app/WindowOutput.h"

#include <algorithm>
#include <string>

#include "app/WindowSurface.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/render/SdlPointerFeed.h"

namespace app {

WindowOutput::WindowOutput(SDL_Window* window) : window_(window) {
  if (MayHaveGpu())
    gpu_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // The rejected renderer is destroyed before the surface is opened, as SDL does not allow both on
  // one window.
  if (gpu_ != nullptr && RasterisesInSoftware(gpu_)) {
    SDL_DestroyRenderer(gpu_);
    gpu_ = nullptr;
  }
  if (gpu_ != nullptr) return;
  WindowSurface surface(window);
  if (!surface.Open()) {
    engine::Log::Error("APP", std::string("cannot draw on the window: ") + SDL_GetError());
    return;
  }
  // Kept only once opened, so ok() stays false when both ways fail.
  surface_ = std::move(surface);
  engine::Log::Info("APP", "no GPU renderer: frames are drawn in software and copied to the window");
}

WindowOutput::~WindowOutput() {
  if (gpu_ != nullptr) SDL_DestroyRenderer(gpu_);
}

void WindowOutput::DrawableSize(int& width, int& height) const {
  width = height = 0;
  if (gpu_ != nullptr) {
    SDL_GetRendererOutputSize(gpu_, &width, &height);
  } else if (surface_) {
    surface_->Size(width, height);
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
  // A window 400 points and 800 pixels wide has density 2, so a display 1920 points wide needs
  // 3840 pixels.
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
  // Must follow the branch above, which brings engine.screen() up to date for this frame.
  pointer.SetPicture(shown_, engine.screen().width, engine.screen().height);
}

void WindowOutput::Present(engine::Engine& engine) {
  if (gpu_ != nullptr) {
    SDL_RenderPresent(gpu_);
    return;
  }
  auto* render = engine.GetSystem<engine::RenderSystem>();
  SDL_Surface* frame = render != nullptr ? render->surface() : nullptr;
  if (frame == nullptr || !surface_) return;
  // Limited to the surface's real size, so the copied area does not reach past its edge.
  const SDL_Rect picture{0, 0, std::min(render->width(), frame->w), std::min(render->height(), frame->h)};
  surface_->Show(frame, picture, shown_);
}

}  // namespace app
