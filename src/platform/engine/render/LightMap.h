#pragma once

#include <SDL.h>

#include <vector>

#include "platform/engine/core/Color.h"

namespace engine {

class Light2D;
class WorldCanvas;

// Applies the scene's 2D lights to a drawn world. Global lights alone tint the whole frame
// at once (scaling the pixels, or with a multiplying fill on a window's renderer); point lights are gathered
// in a light map (a quarter-size texture, added up light by light over the global light as ambient) that is
// then multiplied onto the frame.
class LightMap {
 public:
  static constexpr int kDownscale = 4;
  // Brightening beyond intensity 1 adds light in proportion to this typical picture
  // brightness, since an SDL blend cannot multiply a pixel by more than 1.
  static constexpr float kBrightenGain = 0.6f;

  LightMap() = default;
  ~LightMap();
  LightMap(const LightMap&) = delete;
  LightMap& operator=(const LightMap&) = delete;

  // `direct` is the ARGB8888 surface the renderer draws on, when there is one (headless):
  // a uniform light then scales its pixels exactly, by any factor, in one cheap pass.
  void Apply(WorldCanvas& canvas, const std::vector<Light2D*>& lights, SDL_Surface* direct);

 private:
  void ApplyUniform(SDL_Renderer* sdl, Color light, int width, int height);
  static void ScalePixels(SDL_Renderer* sdl, SDL_Surface* surface, Color light);
  bool EnsureTexture(SDL_Renderer* sdl, int width, int height);

  SDL_Texture* texture_ = nullptr;
  SDL_Renderer* owner_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine
