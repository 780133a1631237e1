#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/engine/render/Sprite.h"

namespace engine {

// Uploads an engine::Image to an SDL_Texture once and hands the same texture back on
// every later call, keyed by the image's identity (its address). The cache belongs to one
// SDL_Renderer; textures die with the cache.
//
// An entry also remembers the image's size and a few sampled pixels, so a different image
// that happens to reuse a freed image's address is uploaded afresh instead of showing the
// old picture. The returned pointer stays valid until the entry is released, the cache is
// cleared (the render system clears it when a scene has loaded) or the frame ends; fetch
// it each frame.
//
// The textures are bounded by bytes (kMaxTextureBytes): at the end of a frame, while they
// hold more, the textures drawn least recently go first, never one the frame drew. A texture
// dropped so is uploaded again when it is next drawn.
class TextureCache {
 public:
  // How much of a run of image rows shows: nothing, everything, or some of it.
  enum class Coverage : std::uint8_t { Clear, Opaque, Mixed };
  struct RowRun {
    int top = 0;     // first row
    int bottom = 0;  // one past the last row
    Coverage coverage = Coverage::Mixed;
  };
  // Rows are classified in bands of this many; neighbouring bands of one kind merge.
  static constexpr int kBandRows = 16;

  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture of `image` (linear filtering, straight alpha blending, stored in the
  // renderer's own ARGB8888 layout so software blits take their fast paths); nullptr for
  // an empty image or when the upload fails (logged once per image).
  SDL_Texture* Get(const Image& image);
  // The image's rows grouped by coverage, top to bottom, as of its last upload (empty when
  // it has none). Drawing can skip clear runs and copy opaque ones without blending, which
  // in software costs a fraction of a blend.
  const std::vector<RowRun>& RowsOf(const Image& image);
  // A copy of the image's texture scaled to exactly width x height pixels, made when the
  // same size is asked for on two frames in a row and kept while it is drawn every frame,
  // so a software renderer copies it 1:1 instead of scaling it again each frame (scaling
  // costs it more than the copy). Otherwise (no prescaling, the image's own size, the first
  // frame at a size, or no copy could be made): the image's texture.
  SDL_Texture* GetScaled(const Image& image, int width, int height);
  // Prescaling pays off only on a software renderer (a GPU scales for free).
  void SetPrescale(bool prescale) { prescale_ = prescale; }
  bool prescale() const { return prescale_; }
  // What the textures of the images may hold at the end of a frame (64 MB): the interface
  // of a scene and its particles, with its panels' pictures, take a fraction of it; texts
  // made anew (a counter, a timer) leave their old textures behind until they are dropped.
  static constexpr std::size_t kMaxTextureBytes = 64u << 20;
  void SetMaxTextureBytes(std::size_t bytes) { maxTextureBytes_ = bytes; }
  // Drops the scaled copies not asked for since the previous EndFrame, and the textures
  // drawn least recently while they hold more than the bound (kMaxTextureBytes unless set).
  void EndFrame();
  std::size_t scaledCount() const;

  // Uploads the image's pixels again on the next Get (its content changed in place).
  void Invalidate(const Image& image);
  void Release(const Image& image);
  void Clear();
  std::size_t size() const { return entries_.size(); }
  // What the cache holds now, in bytes of pixels: the images' textures and their scaled copies.
  struct Held {
    std::size_t textures = 0;
    std::size_t scaled = 0;
  };
  Held held() const;

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::uint32_t fingerprint = 0;
    bool failed = false;
    std::uint64_t lastUsed = 0;
    std::vector<RowRun> rows;
  };
  SDL_Texture* Upload(const Image& image);
  static std::vector<RowRun> ClassifyRows(const Image& image);

  struct ScaledKey {
    SDL_Texture* source;
    int width;
    int height;
    bool operator==(const ScaledKey&) const = default;
  };
  struct ScaledKeyHash {
    std::size_t operator()(const ScaledKey& k) const {
      return std::hash<const void*>()(k.source) ^ (static_cast<std::size_t>(k.width) * 73856093u) ^
             (static_cast<std::size_t>(k.height) * 19349663u);
    }
  };
  struct Scaled {
    SDL_Texture* texture = nullptr;
    std::uint64_t lastUsed = 0;
    std::size_t pixels = 0;
  };
  // Scaled copies stop being made beyond this many pixels in all (256 MB).
  static constexpr std::size_t kMaxScaledPixels = 64u << 20;

  SDL_Texture* MakeScaled(SDL_Texture* source, int width, int height);
  void DropScaledOf(SDL_Texture* source);
  void DropEntry(Entry& entry);
  // Drops the textures not drawn this frame, least recently drawn first, until they hold at
  // most `bytes`.
  void TrimTextures(std::size_t bytes);

  SDL_Renderer* renderer_;
  std::unordered_map<const Image*, Entry> entries_;
  std::unordered_map<ScaledKey, Scaled, ScaledKeyHash> scaled_;
  std::size_t scaledPixels_ = 0;
  std::size_t textureBytes_ = 0;
  std::size_t maxTextureBytes_ = kMaxTextureBytes;
  std::uint64_t frame_ = 1;
  bool prescale_ = false;
  const std::vector<RowRun> noRows_;
};

}  // namespace engine
