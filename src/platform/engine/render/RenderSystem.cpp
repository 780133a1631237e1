/*
 * Sets up the output, either a window's renderer or a software one over an owned surface, and
 * draws each frame by running the passes on it in order. DrawFrame reads the size, clears the
 * frame or leaves that to the compositor, skips the passes hidden by a later one and then ends the
 * frame for the texture cache and the compositor. The compositor exists only on the headless
 * surface and writes to the same pixels as the SDL renderer. ReadFrame and SaveFrame take the
 * picture back from that renderer.
 */
#include "platform/engine/render/RenderSystem.h"

#include <SDL_image.h>

#include <algorithm>
#include <cassert>
#include <string>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/ColorBytes.h"
#include "platform/engine/render/WorldPass.h"

namespace engine {

// For a window, width and height are used only when SDL cannot report the output size. The
// window's renderer is borrowed. When the headless one cannot be made, renderer_ stays null and
// DrawFrame returns at once.
RenderSystem::RenderSystem(SDL_Renderer* windowRenderer, int width, int height)
    : EngineSystem(SystemPlace::kRender) {
  if (windowRenderer != nullptr) {
    renderer_ = windowRenderer;
    if (SDL_GetRendererOutputSize(renderer_, &width_, &height_) != 0) {
      width_ = width;
      height_ = height;
    }
  } else if (!CreateHeadless(width, height)) {
    Log::Error("RENDER", std::string("cannot create the headless renderer: ") + SDL_GetError());
  }
  // SDL reads this hint when a texture is created, so it is set before the texture cache exists.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  textures_ = std::make_unique<TextureCache>(renderer_);
  SDL_RendererInfo info{};
  // A window's renderer can be a software one too, so the renderer's own flags decide here, not
  // headless().
  if (renderer_ != nullptr && SDL_GetRendererInfo(renderer_, &info) == 0)
    textures_->SetPrescale((info.flags & SDL_RENDERER_SOFTWARE) != 0);
  if (surface_ != nullptr) {
    compositor_ = std::make_unique<SoftwareCompositor>(surface_);
    // With no compositor DrawFrame clears through SDL instead.
    if (!compositor_->valid()) compositor_.reset();
  }
}

RenderSystem::~RenderSystem() {
  // Passes and textures hold SDL textures of the renderer: they go first.
  passes_.clear();
  compositor_.reset();
  textures_.reset();
  DestroyHeadless();
}

bool RenderSystem::CreateHeadless(int width, int height) {
  assert(width > 0 && height > 0 && "RenderSystem: the headless size must be positive");
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                            SDL_PIXELFORMAT_ARGB8888);
  if (surface_ == nullptr) return false;
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (renderer_ == nullptr) {
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
    return false;
  }
  width_ = surface_->w;
  height_ = surface_->h;
  return true;
}

// Does nothing for a window's renderer, which is not owned. The software renderer draws into the
// surface, so it is destroyed first.
void RenderSystem::DestroyHeadless() {
  if (surface_ == nullptr) return;
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
  renderer_ = nullptr;
  surface_ = nullptr;
}

void RenderSystem::AddPass(std::unique_ptr<RenderPass> pass) {
  assert(pass != nullptr && "RenderSystem::AddPass: null pass");
  passes_.push_back(std::move(pass));
  SortPasses();
}

void RenderSystem::SortPasses() {
  // The sort is stable, so passes of equal order are drawn in the order they were added.
  std::stable_sort(passes_.begin(), passes_.end(),
                   [](const auto& a, const auto& b) { return a->order() < b->order(); });
}

void RenderSystem::SyncScreen(Engine& engine) {
  if (viewport_) {
    width_ = viewport_->width;
    height_ = viewport_->height;
  } else if (renderer_ != nullptr && !headless()) {
    int w = 0;
    int h = 0;
    // A failed query or an empty size keeps the last good one.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) {
      width_ = w;
      height_ = h;
    }
  } else if (surface_ != nullptr) {
    width_ = surface_->w;
    height_ = surface_->h;
  }
  engine.screen() = {width_, height_};
}

void RenderSystem::SetViewport(const Letterbox& part) {
  Letterbox kept = part;
  if (surface_ != nullptr) kept = part.FitWithin(surface_->w, surface_->h);
  kept.width = std::max(kept.width, 1);
  kept.height = std::max(kept.height, 1);
  viewport_ = kept;
}

void RenderSystem::Render(Engine& engine) {
  if (drawEveryFrame) DrawFrame(engine);
}

void RenderSystem::DrawFrame(Engine& engine) {
  if (renderer_ == nullptr) return;
  SyncScreen(engine);
  const Camera* camera = Camera::main(engine);
  const Color clear = camera != nullptr ? camera->backgroundColor : Color::Black();
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  if (viewport_) {
    // The bars, then the frame's own part (a clear ignores the viewport).
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect part{viewport_->x, viewport_->y, viewport_->width, viewport_->height};
    SDL_RenderSetViewport(renderer_, &part);
    SDL_SetRenderDrawColor(renderer_, ChannelByte(clear.r), ChannelByte(clear.g), ChannelByte(clear.b), 255);
    SDL_RenderFillRect(renderer_, nullptr);
  } else if (compositor_ == nullptr) {
    SDL_SetRenderDrawColor(renderer_, ChannelByte(clear.r), ChannelByte(clear.g), ChannelByte(clear.b), 255);
    SDL_RenderClear(renderer_);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  RenderContext context{renderer_, width_, height_, *textures_, compositor_.get()};
  // Alpha is forced to 1 so that the compositor's Fill overwrites the old frame instead of
  // blending over it.
  context.clear = {clear.r, clear.g, clear.b, 1.0f};
  context.clearPending = compositor_ != nullptr && !viewport_;
  // A pass that covers the whole frame hides every pass before it: those are not drawn.
  std::size_t first = 0;
  // Every pass is asked and the last one to answer true wins: with hits at 1 and 2, drawing starts
  // at 2.
  for (std::size_t i = 0; i < passes_.size(); ++i) {
    if (passes_[i]->HidesEarlierPasses(engine, context)) first = i;
  }
  for (std::size_t i = first; i < passes_.size(); ++i) {
    const auto& pass = passes_[i];
    if (context.clearPending && !pass->ClearsFrame()) {
      compositor_->Fill({0, 0, width_, height_}, context.clear);
      context.clearPending = false;
    }
    pass->Draw(engine, context);
  }
  // Reached with the flag still set when there is no pass to draw. A pass that clears the frame
  // itself has to reset clearPending, or this fill would wipe out its picture.
  if (context.clearPending) compositor_->Fill({0, 0, width_, height_}, context.clear);
  textures_->EndFrame();
  if (compositor_ != nullptr) compositor_->EndFrame();
  // SDL queues its draws; flushing makes the surface's pixels complete for whoever reads them
  // directly. On a window the app's present does this.
  if (headless()) SDL_RenderFlush(renderer_);
  ++framesDrawn_;
}

void RenderSystem::SceneLoaded(Engine& /*engine*/) {
  // Images of the old scene are gone; a new image could take a freed one's address.
  textures_->Clear();
  if (compositor_ != nullptr) compositor_->Clear();
}

// Flushes the queued draws, then copies the pixels of the current viewport, which is why the image
// has the viewport's size when one is set. A failed read gives an empty image, which SaveFrame
// takes as failure.
Image RenderSystem::ReadFrame() {
  Image image(width_, height_);
  if (renderer_ == nullptr || image.empty()) return image;
  SDL_RenderFlush(renderer_);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), width_ * 4) != 0) {
    Log::Error("RENDER", std::string("cannot read the frame back: ") + SDL_GetError());
    return Image();
  }
  return image;
}

bool RenderSystem::SaveFrame(const std::filesystem::path& file) {
  Image frame = ReadFrame();
  if (frame.empty()) {
    Log::Error("RENDER", "no frame to save to " + file.string());
    return false;
  }
  // The surface borrows the frame's pixels, so `frame` must live until the surface is freed.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(frame.rgba.data(), frame.width, frame.height, 32,
                                                            frame.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    Log::Error("RENDER", std::string("cannot save the frame: ") + SDL_GetError());
    return false;
  }
  const int result = IMG_SavePNG(surface, file.string().c_str());
  SDL_FreeSurface(surface);
  if (result != 0) {
    Log::Error("RENDER", "cannot write " + file.string() + ": " + IMG_GetError());
    return false;
  }
  return true;
}

// A second call returns the system already installed and ignores its other arguments. Syncing here
// gives engine.screen() a size before the first frame is drawn.
RenderSystem& InstallRender(Engine& engine, SDL_Renderer* windowRendererOrNull, int width, int height) {
  if (RenderSystem* existing = engine.GetSystem<RenderSystem>()) return *existing;
  auto& system = engine.AddSystem(std::make_unique<RenderSystem>(windowRendererOrNull, width, height));
  system.AddPass(std::make_unique<WorldPass>(system.sortingLayers(), system.surface()));
  system.SyncScreen(engine);
  return system;
}

}  // namespace engine
