#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "platform/engine/render/CompositorPicture.h"
#include "platform/engine/render/Sprite.h"

namespace engine {

// The pictures the software compositor keeps between frames: each image's premultiplied
// source, its copies at the size, mirroring and colour it is drawn at, and its turned
// copies. A copy is made the second frame in a row it is asked for (the first frame of a
// scene makes them at once) and dropped after a frame without it, so a steady picture is
// drawn 1:1 and a size that changes every frame (a scale tween) costs no copy per frame.
class CopyCache {
 public:
  // A whole picture is copied up to this many pixels; a larger one only around what shows,
  // with this share of the target's size to spare on each side.
  static constexpr std::size_t kMaxWholeCopyPixels = 8u << 20;
  static constexpr float kWindowMargin = 0.5f;
  // What the kept copies and turned copies may hold together, in pixels of 4 bytes (64 MB,
  // eight 1080 x 1920 screens). A map's frame at that size keeps about 12 million pixels of
  // copies (the scenery, soil and ground tiles drawn at twice their size, 11.4; the sky is
  // filled row by row and keeps none) and the turns of its windmills; a smaller bound has
  // them scaled as drawn, frame after frame. A new copy that would pass it first makes room by
  // dropping the turned copies drawn least recently (none drawn this frame); when that is
  // not enough the picture is scaled or turned as drawn instead.
  static constexpr std::size_t kMaxKeptPixels = 16u << 20;
  // A picture not drawn for this many frames is forgotten (its image may be gone).
  static constexpr std::uint64_t kSourceFrames = 60;
  // What the premultiplied sources and their tinted parts may hold together at the end of a
  // frame, in pixels of 4 bytes (32 MB; a map's frame draws about 3 million pixels of
  // sources). Beyond it those drawn least recently are forgotten first, never one drawn this
  // frame, and made again when next drawn.
  static constexpr std::size_t kMaxSourcePixels = 8u << 20;
  void SetMaxSourcePixels(std::size_t pixels) { maxSourcePixels_ = pixels; }
  // Copies made in one frame after a scene's first, in pixels (about one 1080 x 1920
  // screen): a copy pays for itself only over the frames it is drawn 1:1, so when the camera
  // zooms and every picture changes size, pictures beyond this are scaled as drawn (only
  // their shown pixels) and get their copies in the frames that follow.
  static constexpr std::size_t kCopyPixelsPerFrame = 2u << 20;
  // A copy larger than that is made only for a picture drawn at the same size this many
  // frames in a row (the zoom has settled), in a frame that makes no other.
  static constexpr int kSettledFrames = 30;
  // Such a copy is made over the frames that follow, this many of its pixels a frame (about
  // a quarter of a 1080 x 1920 screen), one such copy at a time; until it is whole the
  // picture is scaled as drawn. Made whole in one frame, the scenery's 4.7 million pixels
  // took that frame to 25-30 ms.
  static constexpr std::size_t kBandPixelsPerFrame = 512u << 10;
  // A turned picture asked for twice is kept per half degree, turned around its pivot, while
  // it is drawn at least once in this many frames (and room is left for it).
  static constexpr std::uint64_t kTurnedFrames = 120;

  struct CopyKey {
    const Image* image;
    int width;
    int height;
    std::uint32_t variant;  // mirroring and colour
    int sourceX;
    int sourceY;
    int sourceW;
    int sourceH;
    bool operator==(const CopyKey&) const = default;
  };
  // A picture far larger than the target is copied only around the part that shows: the
  // copy's top left lies at (x, y) of the whole scaled picture.
  struct Copy {
    PicturePtr picture{nullptr, nullptr};
    std::uint64_t lastUsed = 0;
    int x = 0;
    int y = 0;
    int streak = 1;  // frames in a row it was asked for, this one included
    // A copy larger than a frame's share, made band by band: its rows made so far, and the
    // window of the whole scaled picture it is made for.
    PicturePtr making{nullptr, nullptr};
    int madeRows = 0;
    SDL_Rect makingWindow{0, 0, 0, 0};
  };
  // A picture to draw, with its top left at (x, y) from where the caller places it.
  struct Found {
    const CompositorPicture* picture = nullptr;
    int x = 0;
    int y = 0;
  };

  // The size of the target that copies are cut to.
  void SetTarget(int width, int height) {
    targetW_ = width;
    targetH_ = height;
  }

  // The premultiplied picture of `image`, made when it is new (or changed); none when the
  // image cannot be read.
  const CompositorPicture* SourceOf(const Image& image);
  // The picture a draw of `image` so scales or turns: `source` itself, or (tinted, or drawn
  // from part of the image) its tinted part at the source's resolution, kept like a source.
  // None when it cannot be made.
  const CompositorPicture* VariantOf(const Image& image, const CompositorPicture& source,
                                     const CompositorPlacement& p);
  // The source kept for `image` when it is still the image's picture; none otherwise.
  const CompositorPicture* KnownSource(const Image& image) const;
  static CopyKey KeyOf(const Image& image, const CompositorPicture& source, int width, int height,
                       const CompositorPlacement& p);
  // The copy of `source` at width x height to draw with its top left at (left, top) of the
  // target (`source` itself when drawn 1:1); no picture when there is none (yet).
  Found CopyOf(const Image& image, const CompositorPicture& source, int width, int height, int left, int top,
               const CompositorPlacement& p);
  // The copy kept under `key`; nullptr when none is.
  const Copy* KeptCopy(const CopyKey& key) const;
  // `picture` turned as placed, from a kept copy, to draw from the pivot's pixel; no picture
  // the first time a turn is asked for, or when no copy can be kept.
  Found TurnedOf(const CompositorPicture& picture, const CompositorPlacement& p);

  // Drops the copies not asked for since the previous EndFrame.
  void EndFrame();
  // Forgets every picture (their images may be gone); the next frame, a scene's first,
  // makes its copies at first sight.
  void Clear();
  std::size_t copyCount() const;

  // What the cache holds now, in bytes of pixels.
  struct Held {
    std::size_t sources = 0;   // premultiplied sources
    std::size_t variants = 0;  // their tinted parts
    std::size_t copies = 0;    // copies at drawn sizes
    std::size_t turned = 0;    // turned copies
    std::size_t total() const { return sources + variants + copies + turned; }
  };
  Held held() const;

 private:
  struct Source {
    int width = 0;
    int height = 0;
    std::uint32_t fingerprint = 0;
    std::uint64_t lastUsed = 0;
    PicturePtr picture{nullptr, nullptr};
  };
  struct CopyKeyHash {
    std::size_t operator()(const CopyKey& k) const {
      std::size_t h = std::hash<const void*>()(k.image);
      for (const int v :
           {k.width, k.height, static_cast<int>(k.variant), k.sourceX, k.sourceY, k.sourceW, k.sourceH})
        h = h * 1000003u ^ static_cast<std::size_t>(static_cast<unsigned>(v));
      return h;
    }
  };
  struct TurnKey {
    const CompositorPicture* base;
    int halfDegrees;
    int pivotX;  // 1/16 pixel
    int pivotY;
    bool operator==(const TurnKey&) const = default;
  };
  struct TurnKeyHash {
    std::size_t operator()(const TurnKey& k) const {
      std::size_t h = std::hash<const void*>()(k.base);
      for (const int v : {k.halfDegrees, k.pivotX, k.pivotY})
        h = h * 1000003u ^ static_cast<std::size_t>(static_cast<unsigned>(v));
      return h;
    }
  };
  struct Turned {
    PicturePtr picture{nullptr, nullptr};
    std::uint64_t lastUsed = 0;
    int x = 0;  // the copy's top left from the pivot
    int y = 0;
  };

  void DropTurnedOf(const CompositorPicture* base);
  // Makes room for `pixels` more once `replaced` are freed, dropping the turned copies not
  // drawn this frame, least recently drawn first; false when they would still not fit.
  bool MakeRoom(std::size_t pixels, std::size_t replaced);
  void DropCopiesOf(const Image* image);
  void EndFrameTurned();
  // Forgets sources and tinted parts not drawn this frame, least recently drawn first, until
  // they hold at most the bound (kMaxSourcePixels unless set).
  void TrimSources();

  int targetW_ = 0;
  int targetH_ = 0;
  std::unordered_map<const Image*, Source> sources_;
  std::size_t sourcePixels_ = 0;  // of the sources and the tinted parts
  std::size_t maxSourcePixels_ = kMaxSourcePixels;
  std::unordered_map<CopyKey, Copy, CopyKeyHash> copies_;
  std::size_t copyPixels_ = 0;
  std::size_t makingPixels_ = 0;   // of the copy being made band by band
  std::size_t madeThisFrame_ = 0;  // pixels of the copies made this frame
  // Tinted and cut sources, by image, part and colour (the key's size is the part's).
  struct VariantSource {
    PicturePtr picture{nullptr, nullptr};
    std::uint64_t lastUsed = 0;
  };
  std::unordered_map<CopyKey, VariantSource, CopyKeyHash> variants_;
  std::unordered_map<TurnKey, Turned, TurnKeyHash> turned_;
  std::size_t turnedPixels_ = 0;
  std::uint64_t frame_ = 1;
  bool firstFrame_ = true;  // the first frame drawn since the cache was made or cleared
};

}  // namespace engine
