#pragma once

#include <SDL.h>
#include <pixman.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/engine/core/Color.h"
#include "platform/engine/render/CompositorPicture.h"
#include "platform/engine/render/CopyCache.h"
#include "platform/engine/render/PixelTally.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/TriangleRasterizer.h"

namespace engine {

// Draws pictures straight into the pixels of a software renderer's ARGB8888 target with
// pixman, instead of through SDL's software blitters (docs/rendering.md says why). Each
// picture is drawn from a premultiplied copy at the size, mirroring and colour it is drawn
// at, kept between frames by its CopyCache, so the per-frame work is a 1:1 copy: opaque row
// runs are copied without blending, clear ones are skipped, mixed ones blended by pixman's
// SIMD paths; a turned sprite is that copy rotated (bilinear) onto the target.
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

  using Placement = CompositorPlacement;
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

  // From now on every draw notes the pixels it puts on the target in `tally` (nullptr: none
  // do); the tally must outlive the compositor or be unset.
  void SetTally(PixelTally* tally) { tally_ = tally; }

  // Drops the copies not drawn since the previous EndFrame.
  void EndFrame();
  // Forgets every picture (their images may be gone); the next frame, a scene's first,
  // makes its copies at first sight.
  void Clear();
  std::size_t copyCount() const;
  const CopyCache& cache() const { return cache_; }

 private:
  using Picture = CompositorPicture;
  using Coverage = CompositorPicture::Coverage;
  using RowRun = CompositorPicture::RowRun;

  void DrawUpright(const Picture& picture, int x, int y, std::uint8_t alpha);
  // A uniform picture drawn upright, opaque tint, as the rectangle it fills; false when it
  // is not such a draw.
  bool DrawUniform(const Picture& source, int left, int top, int width, int height, const Placement& p);
  // A picture whose rows are each of one colour (a vertical gradient), drawn upright and
  // opaque, as one fill per row of the colours its scaled copy would hold; false when it is
  // not such a draw.
  bool DrawRowsOfOneColour(const Image& image, const Picture& source, int left, int top, int width,
                           int height, const Placement& p);
  // `picture` turned around the pivot's pixel (and mirrored when `mirror`), blended on.
  void DrawTransformed(const Picture& picture, const Placement& p, bool mirror);
  // `source` scaled to width x height (and mirrored) with its top left at (left, top).
  void DrawScaled(const Picture& source, int left, int top, int width, int height, const Placement& p);
  // Draws `picture` turned by a kept copy; false when none could be kept.
  bool DrawTurned(const Picture& picture, const Placement& p);

  SDL_Surface* target_ = nullptr;
  pixman_image_t* targetImage_ = nullptr;
  TriangleRasterizer triangles_{nullptr};
  CopyCache cache_;
  const pixman_region32_t* visible_ = nullptr;  // as SetVisible was given it
  PixelTally* tally_ = nullptr;
  // Notes a draw over [x0, x1) x [y0, y1) of the target, when a tally is set.
  void Note(PixelTally::Kind kind, int x0, int y0, int x1, int y1) {
    if (tally_ != nullptr)
      tally_->Add(kind, visible_, std::max(x0, 0), std::max(y0, 0), std::min(x1, target_->w),
                  std::min(y1, target_->h));
  }
  // Copies of part of a picture asked about since BeginCover: a second draw of one may find
  // it moved by the first.
  std::vector<const CopyCache::Copy*> coverWindows_;
};

}  // namespace engine
