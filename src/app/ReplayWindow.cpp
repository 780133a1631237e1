/*
 * Shows a replay's frames in an SDL window while the engine runs without one of its own. Open
 * builds window, renderer and streaming texture in that order, and must succeed before ShowFrame
 * is called. Each ShowFrame copies the render system's pixels into the texture, presents it, polls
 * for a quit, then sleeps off the unused frame time.
 */
#include "app/ReplayWindow.h"

#include <cstdio>

#include "platform/engine/harness/HeadlessRunner.h"
#include "platform/engine/render/RenderSystem.h"

namespace app {

ReplayWindow::~ReplayWindow() {
  Close();
}

bool ReplayWindow::Open(int windowWidth, int windowHeight, int frameWidth, int frameHeight) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "inkroll: cannot start SDL video: %s\n", SDL_GetError());
    return false;
  }
  videoStarted_ = true;
  window_ = SDL_CreateWindow("Inkroll replay", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth,
                             windowHeight, SDL_WINDOW_RESIZABLE);
  if (window_ != nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ != nullptr) {
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, frameWidth,
                               frameHeight);
  }
  // A failed window or renderer leaves the texture null as well, so this one test covers all three
  // steps.
  if (frame_ == nullptr) {
    std::fprintf(stderr, "inkroll: cannot open a window: %s\n", SDL_GetError());
    Close();
    return false;
  }
  SDL_RenderSetLogicalSize(renderer_, frameWidth, frameHeight);
  return true;
}

bool ReplayWindow::ShowFrame(engine::Engine& engine) {
  const Uint64 start = SDL_GetPerformanceCounter();
  if (auto* render = engine.GetSystem<engine::RenderSystem>()) {
    const engine::Image image = render->ReadFrame();
    // The null rectangle means the whole texture, so the image must have the size given to Open;
    // the pitch is four bytes per RGBA pixel.
    if (!image.empty()) SDL_UpdateTexture(frame_, nullptr, image.rgba.data(), image.width * 4);
  }
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) return false;
  }
  const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) /
                       static_cast<double>(SDL_GetPerformanceFrequency());
  const double budget = static_cast<double>(engine::HeadlessRunner::kDefaultFrameTime);
  // The fraction of a millisecond is dropped: 0.0117 s left sleeps 11 ms.
  if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
  return true;
}

void ReplayWindow::Close() {
  if (frame_ != nullptr) SDL_DestroyTexture(frame_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_Quit();
  // Cleared so that the destructor can call Close again after a failed Open.
  frame_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  videoStarted_ = false;
}

}  // namespace app
