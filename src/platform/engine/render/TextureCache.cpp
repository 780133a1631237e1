#include "platform/engine/render/TextureCache.h"

#include <string>

#include "platform/engine/core/Log.h"

namespace engine {

TextureCache::~TextureCache() {
  Clear();
}

std::uint32_t TextureCache::Fingerprint(const Image& image) {
  // FNV-1a over up to 64 pixels spread across the image: cheap, and enough to tell two
  // different pictures of the same size apart in practice.
  std::uint32_t hash = 2166136261u;
  const std::size_t pixels = image.rgba.size() / 4;
  const std::size_t stride = pixels > 64 ? pixels / 64 : 1;
  for (std::size_t p = 0; p < pixels; p += stride) {
    for (int c = 0; c < 4; ++c) {
      hash ^= image.rgba[p * 4 + c];
      hash *= 16777619u;
    }
  }
  return hash;
}

SDL_Texture* TextureCache::Upload(const Image& image) {
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           image.width, image.height);
  if (texture == nullptr) return nullptr;
  if (SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4) != 0) {
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

SDL_Texture* TextureCache::Get(const Image& image) {
  if (image.empty() || image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4)
    return nullptr;
  Entry& entry = entries_[&image];
  if (entry.texture != nullptr || entry.failed) {
    // Same address: still the same picture unless its size or sampled pixels changed.
    if (entry.width == image.width && entry.height == image.height && entry.fingerprint == Fingerprint(image))
      return entry.texture;
    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    entry = Entry{};
  }
  entry.width = image.width;
  entry.height = image.height;
  entry.fingerprint = Fingerprint(image);
  entry.texture = Upload(image);
  if (entry.texture == nullptr) {
    entry.failed = true;
    Log::Error("RENDER", "cannot upload a " + std::to_string(image.width) + "x" +
                             std::to_string(image.height) + " image as a texture: " + SDL_GetError());
  }
  return entry.texture;
}

void TextureCache::Invalidate(const Image& image) {
  Release(image);
}

void TextureCache::Release(const Image& image) {
  auto it = entries_.find(&image);
  if (it == entries_.end()) return;
  if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
  entries_.erase(it);
}

void TextureCache::Clear() {
  for (auto& [image, entry] : entries_) {
    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
  }
  entries_.clear();
}

}  // namespace engine
