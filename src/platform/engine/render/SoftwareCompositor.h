#pragma once

#include <SDL.h>
#include <pixman.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/Color.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/TriangleRasterizer.h"

namespace engine {

// Draws pictures straight into the pixels of a software renderer's ARGB8888 target with
// pixman, instead of through SDL's software blitters (docs/rendering.md says why). Each
// picture is kept as a premultiplied copy at the size, mirroring and colour it is drawn at,
// made the second frame in a row it is asked for and dropped after a frame without it, so
// the per-frame work is a 1:1 copy: opaque row runs are copied without blending, clear
// ones are skipped, mixed ones blended by pixman's SIMD paths; a turned sprite is that copy
// rotated (bilinear) onto the target.
//
// The SDL renderer drawing on the same surface batches its own work: the caller flushes it
// before each Draw, so both draw in order.
class SoftwareCompositor {
 public:
  // `target` must be ARGB8888 and outlive the compositor.
  explicit SoftwareCompositor(SDL_Surface* target);
  ~SoftwareCompositor();
  SoftwareCompositor(const SoftwareCompositor&) = delete;
  SoftwareCompositor& operator=(const SoftwareCompositor&) = delete;

  bool valid() const { return target_ != nullptr; }

  struct Placement {
    SDL_FRect rect{};      // the drawn rectangle before turning, target pixels (y down)
    SDL_FPoint pivot{};    // the turning point, from the rectangle's top left
    float degrees = 0.0f;  // counter-clockwise on screen
    bool flipX = false;
    bool flipY = false;
    Color tint = Color::White();
    SDL_Rect source{0, 0, 0, 0};  // the part of the image drawn; empty: all of it
  };
  // Draws `image` placed so; false when it cannot here (the caller draws it another way):
  // an image that cannot be read, or a tinted part of one far larger than the target.
  bool Draw(const Image& image, const Placement& placement);

  // Blends one colour over a rectangle of the target (clipped to it).
  void Fill(SDL_Rect rect, Color color);
  // Blends untextured triangles with colours running between their vertices (strokes,
  // discs) as SDL's blend mode would.
  void FillTriangles(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);

  // Appends the target rectangles that drawing `image` so would make opaque, as far as the
  // copies kept now tell: an upright, untinted draw of a picture whose copy is kept (or
  // drawn 1:1). Draws nothing and keeps nothing. Asked draw by draw in drawing order,
  // between BeginCover and the frame's draws.
  void BeginCover();
  void Cover(const Image& image, const Placement& placement, std::vector<SDL_Rect>& opaque);
  // Draws from now on change only the target's pixels in `visible` (nullptr: all of them).
  // The region must stay alive while it is set.
  void SetVisible(const pixman_region32_t* visible);

  // Drops the copies not drawn since the previous EndFrame.
  void EndFrame();
  // Forgets every picture (their images may be gone); the next frame, a scene's first,
  // makes its copies at first sight.
  void Clear();
  std::size_t copyCount() const;

 private:
  enum class Coverage : std::uint8_t { Clear, Opaque, Mixed };
  // Rows [top, bottom) of one coverage; a mixed run's shown pixels lie in [left, right).
  struct RowRun {
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
    Coverage coverage = Coverage::Mixed;
  };
  struct Picture {
    std::vector<std::uint32_t> pixels;  // premultiplied a8r8g8b8
    pixman_image_t* image = nullptr;
    int width = 0;
    int height = 0;
    std::vector<RowRun> rows;
    // Every pixel the same (a sky of one colour, the soil under the ground): drawn upright,
    // however scaled, it is a rectangle of that colour, and needs no copy.
    bool uniform = false;
  };
  using PicturePtr = std::unique_ptr<Picture, void (*)(Picture*)>;
  struct Source {
    int width = 0;
    int height = 0;
    std::uint32_t fingerprint = 0;
    std::uint64_t lastUsed = 0;
    PicturePtr picture{nullptr, nullptr};
  };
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
  struct CopyKeyHash {
    std::size_t operator()(const CopyKey& k) const {
      std::size_t h = std::hash<const void*>()(k.image);
      for (const int v :
           {k.width, k.height, static_cast<int>(k.variant), k.sourceX, k.sourceY, k.sourceW, k.sourceH})
        h = h * 1000003u ^ static_cast<std::size_t>(static_cast<unsigned>(v));
      return h;
    }
  };
  // A picture far larger than the target is copied only around the part that shows: the
  // copy's top left lies at (x, y) of the whole scaled picture.
  struct Copy {
    PicturePtr picture{nullptr, nullptr};
    std::uint64_t lastUsed = 0;
    int x = 0;
    int y = 0;
  };
  struct Found {
    const Picture* picture = nullptr;
    int x = 0;
    int y = 0;
  };
  // A picture not drawn for this many frames is forgotten (its image may be gone).
  static constexpr std::uint64_t kSourceFrames = 60;
  // A turned picture asked for twice is kept per half degree, turned around its pivot, while
  // it is drawn at least once in this many frames and all such copies fit in the second figure.
  struct TurnKey {
    const Picture* base;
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
  static constexpr std::uint64_t kTurnedFrames = 120;
  static constexpr std::size_t kMaxTurnedPixels = 16u << 20;
  // A whole picture is copied up to this many pixels; a larger one only around what shows,
  // with this share of the target's size to spare on each side.
  static constexpr std::size_t kMaxWholeCopyPixels = 8u << 20;
  static constexpr float kWindowMargin = 0.5f;
  // Copies stop being made beyond this many pixels in all (256 MB).
  static constexpr std::size_t kMaxCopyPixels = 64u << 20;

  static PicturePtr NewPicture(int width, int height);
  static void FreePicture(Picture* picture);
  static void ClassifyRows(Picture& picture);
  // `part` within the picture; an empty part is all of it.
  static SDL_Rect PartOf(const Picture& source, SDL_Rect part);
  const Picture* SourceOf(const Image& image);
  // The copy of `source` at width x height to draw with its top left at (left, top) of the
  // target; no picture when there is none (yet).
  Found CopyOf(const Image& image, const Picture& source, int width, int height, int left, int top,
               const Placement& p);
  PicturePtr MakeCopy(const Picture& source, int width, int height, SDL_Rect window,
                      const Placement& p) const;
  void DrawUpright(const Picture& picture, int x, int y, std::uint8_t alpha);
  // A uniform picture drawn upright, opaque tint, as the rectangle it fills; false when it
  // is not such a draw.
  bool DrawUniform(const Picture& source, int left, int top, int width, int height, const Placement& p);
  // `picture` turned around the pivot's pixel (and mirrored when `mirror`), blended on.
  void DrawTransformed(const Picture& picture, const Placement& p, bool mirror);
  // `source` scaled to width x height (and mirrored) with its top left at (left, top).
  void DrawScaled(const Picture& source, int left, int top, int width, int height, const Placement& p);
  // Draws `picture` turned by a kept copy; false when none could be kept.
  bool DrawTurned(const Picture& picture, const Placement& p);
  void DropTurnedOf(const Picture* base);
  void EndFrameTurned();
  void DropCopiesOf(const Image* image);

  SDL_Surface* target_ = nullptr;
  pixman_image_t* targetImage_ = nullptr;
  TriangleRasterizer triangles_{nullptr};
  std::unordered_map<const Image*, Source> sources_;
  std::unordered_map<CopyKey, Copy, CopyKeyHash> copies_;
  // Copies of part of a picture asked about since BeginCover: a second draw of one may find
  // it moved by the first.
  std::vector<const Copy*> coverWindows_;
  std::size_t copyPixels_ = 0;
  std::unordered_map<TurnKey, Turned, TurnKeyHash> turned_;
  std::size_t turnedPixels_ = 0;
  std::uint64_t frame_ = 1;
  bool firstFrame_ = true;  // the first frame drawn since the compositor was made or cleared
};

}  // namespace engine
