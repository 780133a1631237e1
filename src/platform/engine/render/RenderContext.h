#pragma once

#include <SDL.h>

#include "platform/engine/core/Color.h"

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
  // On a software target the frame is not cleared up front: the world pass fills `clear`
  // only where none of its draws covers the frame with opaque pixels (most of the frame is
  // sky and ground). While this is set, the frame still waits for its clear.
  bool clearPending = false;
  Color clear = Color::Black();
};

}  // namespace engine
