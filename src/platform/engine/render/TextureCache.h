#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>

#include "platform/engine/render/Sprite.h"

namespace engine {

// Uploads an engine::Image to an SDL_Texture once and hands the same texture back on
// every later call, keyed by the image's identity (its address). The cache belongs to one
// SDL_Renderer; textures die with the cache.
//
// An entry also remembers the image's size and a few sampled pixels, so a different image
// that happens to reuse a freed image's address is uploaded afresh instead of showing the
// old picture. The returned pointer stays valid until the entry is released or the cache
// is cleared (the render system clears it when a scene has loaded); fetch it each frame.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture of `image` (linear filtering, straight alpha blending); nullptr for an empty
  // image or when the upload fails (logged once per image).
  SDL_Texture* Get(const Image& image);
  // Uploads the image's pixels again on the next Get (its content changed in place).
  void Invalidate(const Image& image);
  void Release(const Image& image);
  void Clear();
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::uint32_t fingerprint = 0;
    bool failed = false;
  };
  static std::uint32_t Fingerprint(const Image& image);
  SDL_Texture* Upload(const Image& image);

  SDL_Renderer* renderer_;
  std::unordered_map<const Image*, Entry> entries_;
};

}  // namespace engine
