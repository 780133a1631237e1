#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/EngineSystem.h"
#include "platform/engine/render/Letterbox.h"
#include "platform/engine/render/RenderPass.h"
#include "platform/engine/render/SoftwareCompositor.h"
#include "platform/engine/render/SortingLayers.h"
#include "platform/engine/render/TextureCache.h"

namespace engine {

class Engine;

// Draws every frame: clears to the main camera's background colour, then runs the render
// passes by order. It draws either on a window's renderer (the app presents it) or, when
// given none, headless on a software renderer over a surface of its own, which needs no
// display; its size is fixed at creation. engine.screen() holds the output's drawable size,
// read again at every frame's drawing (a window may be resized).
//
// The window's renderer must outlive this system: destroy the engine before the renderer.
class RenderSystem : public EngineSystem {
 public:
  // `windowRenderer` may be nullptr: headless, on a width x height surface.
  RenderSystem(SDL_Renderer* windowRenderer, int width, int height);
  ~RenderSystem() override;
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  void AddPass(std::unique_ptr<RenderPass> pass);

  // Reads the drawable size of the output (or of the viewport, when set) into engine.screen().
  void SyncScreen(Engine& engine);
  // Draws frames into that part of the output only, the rest cleared to black (the bars
  // of a window whose shape the game does not fill). On the headless surface the part
  // starts at its top left corner and is kept within the surface.
  void SetViewport(const Letterbox& part);
  void ClearViewport() { viewport_.reset(); }

  // Draws one frame now (the engine also calls this as the frame's last step, unless
  // `drawEveryFrame` is off: then only a direct call to DrawFrame draws).
  void Render(Engine& engine) override;
  void DrawFrame(Engine& engine);
  // Off for a run that saves one picture: the frames before it need not be drawn.
  bool drawEveryFrame = true;
  void SceneLoaded(Engine& engine) override;

  // Writes the current frame as a PNG; false (and one logged line) when it cannot.
  bool SaveFrame(const std::filesystem::path& file);
  // The current frame's pixels as an Image (RGBA, rows top to bottom).
  Image ReadFrame();

  SDL_Renderer* sdl() const { return renderer_; }
  bool headless() const { return surface_ != nullptr; }
  // The headless target's pixels (ARGB8888); nullptr on a window.
  SDL_Surface* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }
  TextureCache& textures() { return *textures_; }
  // Draws pictures straight into the software target's pixels; nullptr on a window's GPU renderer.
  SoftwareCompositor* compositor() { return compositor_.get(); }
  SortingLayers& sortingLayers() { return sortingLayers_; }
  const SortingLayers& sortingLayers() const { return sortingLayers_; }
  // Number of frames drawn so far.
  std::uint64_t framesDrawn() const { return framesDrawn_; }

 private:
  bool CreateHeadless(int width, int height);
  void DestroyHeadless();
  void SortPasses();

  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless target, owned
  std::optional<Letterbox> viewport_;
  int width_ = 0;
  int height_ = 0;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<SoftwareCompositor> compositor_;  // on the software target only
  std::vector<std::unique_ptr<RenderPass>> passes_;
  SortingLayers sortingLayers_;
  std::uint64_t framesDrawn_ = 0;
};

// Installs the render system (and its world pass) on the engine and sets engine.screen().
// With windowRendererOrNull null it renders headless on a width x height software surface.
RenderSystem& InstallRender(Engine& engine, SDL_Renderer* windowRendererOrNull, int width, int height);

}  // namespace engine
