#pragma once

#include <SDL.h>

namespace engine {

class SoftwareCompositor;
class TextureCache;

// What a render pass draws with: the SDL renderer of the frame, the size of its output in
// pixels (SDL's y axis points down) and the texture cache of that renderer. On a software
// target `compositor` draws pictures straight into its pixels (flush `sdl` first); on a
// GPU renderer it is null.
struct RenderContext {
  SDL_Renderer* sdl;
  int width;
  int height;
  TextureCache& textures;
  SoftwareCompositor* compositor = nullptr;
};

}  // namespace engine
