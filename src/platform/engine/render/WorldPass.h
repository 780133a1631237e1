#pragma once

#include <SDL.h>

#include <vector>

#include "platform/engine/render/CoverPlan.h"
#include "platform/engine/render/LightMap.h"
#include "platform/engine/render/RenderPass.h"
#include "platform/engine/render/Sprite.h"

namespace engine {

class SortingLayers;

// Draws the world through the main camera: every active renderer, back to front by
// sorting layer, order and depth, then the light of the scene's 2D lights over it. On a
// software target each draw leaves out what later draws cover with opaque pixels.
class WorldPass : public RenderPass {
 public:
  static constexpr int kOrder = 0;

  // `direct`: the surface a headless renderer draws on, or nullptr (see LightMap).
  WorldPass(const SortingLayers& layers, SDL_Surface* direct);
  int order() const override { return kOrder; }
  void Draw(Engine& engine, RenderContext& context) override;
  // Clears only what none of the world's draws covers.
  bool ClearsFrame() const override { return true; }

 private:
  const SortingLayers& layers_;
  SDL_Surface* direct_;
  Image dot_;
  LightMap lightMap_;
  CoverPlan cover_;
  std::vector<SDL_Rect> opaque_;
};

}  // namespace engine
