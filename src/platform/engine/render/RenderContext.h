#pragma once

#include <SDL.h>

namespace engine {

class TextureCache;

// What a render pass draws with: the SDL renderer of the frame, the size of its output in
// pixels (SDL's y axis points down) and the texture cache of that renderer.
struct RenderContext {
  SDL_Renderer* sdl;
  int width;
  int height;
  TextureCache& textures;
};

}  // namespace engine
