/*
 * Keeps SDL textures uploaded from images in memory, keyed by the image's address, plus copies of
 * them already scaled to the size they are drawn at. Get checks an entry against the image's size
 * and fingerprint and uploads again on a mismatch; GetScaled goes through Get, then looks for a
 * copy keyed by that texture and size. Both stamp what they touch with the current frame number.
 * EndFrame reads the stamps to drop idle copies and, over the byte budget, idle textures, then
 * moves the number on, so it belongs after a frame's drawing.
 */
#include "platform/engine/render/TextureCache.h"

#include <algorithm>
#include <string>

#include "platform/engine/core/Log.h"

namespace engine {

// The renderer must still exist here: SDL frees a renderer's textures along with it, so destroying
// them later would touch freed memory.
TextureCache::~TextureCache() {
  Clear();
}

// Reads alpha in bands of kBandRows rows, the last perhaps shorter. One translucent pixel makes
// its whole band Mixed. The runs go top to bottom without gaps, and neighbours differ in coverage.
std::vector<TextureCache::RowRun> TextureCache::ClassifyRows(const Image& image) {
  std::vector<RowRun> runs;
  for (int top = 0; top < image.height; top += kBandRows) {
    const int bottom = std::min(top + kBandRows, image.height);
    bool anyShown = false;
    bool allOpaque = true;
    const std::uint8_t* px = &image.rgba[static_cast<std::size_t>(top) * image.width * 4];
    const std::size_t count = static_cast<std::size_t>(bottom - top) * image.width;
    for (std::size_t i = 0; i < count; ++i) {
      const std::uint8_t a = px[i * 4 + 3];
      anyShown = anyShown || a != 0;
      allOpaque = allOpaque && a == 255;
    }
    const Coverage c = !anyShown ? Coverage::Clear : (allOpaque ? Coverage::Opaque : Coverage::Mixed);
    // Bands that are opaque, opaque, mixed give two runs: the second band just moves the first
    // run's bottom down.
    if (!runs.empty() && runs.back().coverage == c) {
      runs.back().bottom = bottom;
    } else {
      runs.push_back({top, bottom, c});
    }
  }
  return runs;
}

SDL_Texture* TextureCache::Upload(const Image& image) {
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           image.width, image.height);
  if (texture == nullptr) return nullptr;
  std::vector<std::uint8_t> native(image.rgba.size());
  // RGBA32 means bytes in R, G, B, A order on either endianness, as Image stores them; ARGB8888 is
  // a packed 32-bit value.
  if (SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4,
                        SDL_PIXELFORMAT_ARGB8888, native.data(), image.width * 4) != 0 ||
      SDL_UpdateTexture(texture, nullptr, native.data(), image.width * 4) != 0) {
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
  entry.lastUsed = frame_;
  // A failed upload is remembered too: while size and fingerprint match, it gives nullptr at once,
  // with no new attempt or log line.
  if (entry.texture != nullptr || entry.failed) {
    // Same address: still the same picture unless its size or sampled pixels changed.
    if (entry.width == image.width && entry.height == image.height &&
        entry.fingerprint == engine::Fingerprint(image))
      return entry.texture;
    // Has to precede the new width and height, because DropEntry subtracts the old size from
    // textureBytes_.
    DropEntry(entry);
    entry = Entry{};
    entry.lastUsed = frame_;
  }
  entry.width = image.width;
  entry.height = image.height;
  entry.fingerprint = engine::Fingerprint(image);
  entry.texture = Upload(image);
  if (entry.texture != nullptr) {
    entry.rows = ClassifyRows(image);
    textureBytes_ += static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
  }
  if (entry.texture == nullptr) {
    entry.failed = true;
    Log::Error("RENDER", "cannot upload a " + std::to_string(image.width) + "x" +
                             std::to_string(image.height) + " image as a texture: " + SDL_GetError());
  }
  return entry.texture;
}

SDL_Texture* TextureCache::MakeScaled(SDL_Texture* source, int width, int height) {
  SDL_Texture* copy =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (copy == nullptr) return nullptr;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, copy) != 0) {
    SDL_DestroyTexture(copy);
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  // A tint left on the source by an earlier draw would otherwise be baked into the copy.
  SDL_SetTextureColorMod(source, 255, 255, 255);
  SDL_SetTextureAlphaMod(source, 255);
  // Blending onto the cleared copy would store colour 200 at alpha 128 as about 100, and drawing
  // the copy would halve it again.
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);  // copy alpha as it is
  SDL_RenderCopy(renderer_, source, nullptr, nullptr);
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
  SDL_SetRenderTarget(renderer_, previous);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
  return copy;
}

SDL_Texture* TextureCache::GetScaled(const Image& image, int width, int height) {
  SDL_Texture* source = Get(image);
  if (source == nullptr || !prescale_ || width <= 0 || height <= 0 ||
      (width == image.width && height == image.height))
    return source;
  const ScaledKey key{source, width, height};
  auto it = scaled_.find(key);
  if (it == scaled_.end()) {
    // Seen at this size for the first time: noted, drawn scaled. A size that changes every
    // frame (a scale tween) would make a copy per frame for nothing.
    scaled_.emplace(key, Scaled{nullptr, frame_, 0});
    return source;
  }
  Scaled& entry = it->second;
  // Noted in frame 10 and asked for in frame 11, a size gets its copy; a second request within
  // frame 10 does not count.
  const bool again = entry.lastUsed + 1 == frame_;
  entry.lastUsed = frame_;
  if (entry.texture != nullptr || !again) return entry.texture != nullptr ? entry.texture : source;
  const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // One copy may take at most an eighth of the pixel budget. A refused size is drawn from the
  // source and tried again next frame.
  if (pixels > kMaxScaledPixels / 8 || scaledPixels_ + pixels > kMaxScaledPixels) return source;
  entry.texture = MakeScaled(source, width, height);
  if (entry.texture == nullptr) return source;
  entry.pixels = pixels;
  scaledPixels_ += pixels;
  return entry.texture;
}

std::size_t TextureCache::scaledCount() const {
  return static_cast<std::size_t>(std::count_if(
      scaled_.begin(), scaled_.end(), [](const auto& item) { return item.second.texture != nullptr; }));
}

void TextureCache::EndFrame() {
  std::erase_if(scaled_, [this](auto& item) {
    if (item.second.lastUsed >= frame_) return false;
    if (item.second.texture != nullptr) SDL_DestroyTexture(item.second.texture);
    scaledPixels_ -= item.second.pixels;
    return true;
  });
  // Runs before the frame number moves on, so textures used in this frame do not count as idle.
  TrimTextures(maxTextureBytes_);
  ++frame_;
}

void TextureCache::DropEntry(Entry& entry) {
  if (entry.texture == nullptr) return;
  // Copies are keyed by the source's pointer, which SDL may reuse for a later texture, so they go
  // before it does.
  DropScaledOf(entry.texture);
  SDL_DestroyTexture(entry.texture);
  entry.texture = nullptr;
  textureBytes_ -= static_cast<std::size_t>(entry.width) * static_cast<std::size_t>(entry.height) * 4;
}

// Drops the longest unused textures first and stops once the total fits. Textures used in the
// current frame stay, even if that leaves the total above `bytes`.
void TextureCache::TrimTextures(std::size_t bytes) {
  if (textureBytes_ <= bytes) return;
  std::vector<std::pair<std::uint64_t, const Image*>> idle;
  for (const auto& [image, entry] : entries_) {
    if (entry.texture != nullptr && entry.lastUsed < frame_) idle.emplace_back(entry.lastUsed, image);
  }
  std::sort(idle.begin(), idle.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [lastUsed, image] : idle) {
    if (textureBytes_ <= bytes) break;
    const auto it = entries_.find(image);
    DropEntry(it->second);
    entries_.erase(it);
  }
}

// nullptr matches the copies of all sources, which is how Clear empties the map.
void TextureCache::DropScaledOf(SDL_Texture* source) {
  std::erase_if(scaled_, [this, source](auto& item) {
    if (source != nullptr && item.first.source != source) return false;
    if (item.second.texture != nullptr) SDL_DestroyTexture(item.second.texture);
    scaledPixels_ -= item.second.pixels;
    return true;
  });
}

// The list belongs to the image's entry, so the reference is good at most until that entry is
// dropped or refreshed.
const std::vector<TextureCache::RowRun>& TextureCache::RowsOf(const Image& image) {
  if (Get(image) == nullptr) return noRows_;
  return entries_[&image].rows;
}

void TextureCache::Invalidate(const Image& image) {
  Release(image);
}

void TextureCache::Release(const Image& image) {
  auto it = entries_.find(&image);
  if (it == entries_.end()) return;
  DropEntry(it->second);
  entries_.erase(it);
}

void TextureCache::Clear() {
  DropScaledOf(nullptr);
  for (auto& [image, entry] : entries_) {
    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
  }
  entries_.clear();
  textureBytes_ = 0;
}

TextureCache::Held TextureCache::held() const {
  // scaledPixels_ counts pixels, at 4 bytes each in ARGB8888.
  return {textureBytes_, scaledPixels_ * 4};
}

}  // namespace engine
