#pragma once

#include <SDL.h>
#include <pixman.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/core/Color.h"

namespace engine {

// Where and how a picture is drawn on the compositor's target.
struct CompositorPlacement {
  SDL_FRect rect{};      // the drawn rectangle before turning, target pixels (y down)
  SDL_FPoint pivot{};    // the turning point, from the rectangle's top left
  float degrees = 0.0f;  // counter-clockwise on screen
  bool flipX = false;
  bool flipY = false;
  Color tint = Color::White();
  SDL_Rect source{0, 0, 0, 0};  // the part of the image drawn; empty: all of it
};

// A premultiplied a8r8g8b8 picture as the compositor draws it, with its rows sorted by
// coverage so that a draw copies opaque runs, skips clear ones and blends only the rest.
struct CompositorPicture {
  enum class Coverage : std::uint8_t { Clear, Opaque, Mixed };
  // Rows [top, bottom) of one coverage; a mixed run's shown pixels lie in [left, right).
  struct RowRun {
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
    Coverage coverage = Coverage::Mixed;
  };

  std::vector<std::uint32_t> pixels;  // premultiplied a8r8g8b8
  pixman_image_t* image = nullptr;
  int width = 0;
  int height = 0;
  std::vector<RowRun> rows;
  // Every pixel the same (a sky of one colour, the soil under the ground): drawn upright,
  // however scaled, it is a rectangle of that colour, and needs no copy.
  bool uniform = false;
  // Every row one colour (a vertical gradient, the sky): drawn upright and opaque, however
  // scaled, it is a fill per row of the colours of a one-pixel-wide column.
  bool rowsOfOneColour = false;

  std::size_t pixelCount() const {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  }
};

using PicturePtr = std::unique_ptr<CompositorPicture, void (*)(CompositorPicture*)>;

// A clear picture of that size; none when pixman cannot make one.
PicturePtr NewPicture(int width, int height);
// Sorts the rows of a picture by coverage and notes whether each row is of one colour
// (after its pixels were written).
void ClassifyRows(CompositorPicture& picture);
// Whether the picture is opaque throughout (one opaque run of rows).
bool Opaque(const CompositorPicture& picture);
// The premultiplied pixel of straight RGBA bytes.
std::uint32_t Premultiplied(const std::uint8_t* rgba);
// The key of a copy's mirroring and colour: mirroring in the lowest two bits, the colour's
// red, green and blue bytes above.
std::uint32_t Variant(bool flipX, bool flipY, std::uint8_t r, std::uint8_t g, std::uint8_t b);
// `part` within the picture; an empty part is all of it.
SDL_Rect PartOf(const CompositorPicture& source, SDL_Rect part);
// A turn in whole half degrees, within one turn either way.
int HalfDegrees(float degrees);
// The pixel corner nearest the pivot, which a turned picture is placed by.
int PivotPixel(float corner, float pivot);

// The map from the pixels of a picture drawn at width x height (mirrored as placed) back to
// the picture's own (`pictureW` x `pictureH`).
pixman_transform_t ScaleTransform(int pictureW, int pictureH, int width, int height,
                                  const CompositorPlacement& p);

// A picture turned around its pivot, measured in whole pixels from the pixel corner nearest
// the pivot: its bounds, and the map from those pixels back to the picture's.
struct TurnedBounds {
  pixman_transform_t transform;
  int x0;
  int y0;
  int width;
  int height;
};
TurnedBounds TurnAround(int pictureW, int pictureH, const CompositorPlacement& p, int halfDegrees,
                        bool mirror);

// `part` of `source` (all of it when empty) with its red, green and blue multiplied by r, g
// and b, at the source's own resolution: what a picture drawn tinted or from part of an
// image is scaled or turned from. None when pixman cannot make it.
PicturePtr VariantCopy(const CompositorPicture& source, SDL_Rect part, std::uint8_t r, std::uint8_t g,
                       std::uint8_t b);
// `source` scaled to width x height, mirrored as placed, cut to `window` of the whole scaled
// picture; none when pixman cannot make it.
PicturePtr ScaledCopy(const CompositorPicture& source, int width, int height, SDL_Rect window,
                      const CompositorPlacement& p);
// Rows [firstRow, firstRow + rows) of what ScaledCopy(source, width, height, window, p) holds,
// written into `into`, a picture of the window's size (its rows are not classified).
void ScaleRowsInto(const CompositorPicture& source, int width, int height, SDL_Rect window,
                   const CompositorPlacement& p, CompositorPicture& into, int firstRow, int rows);
// `picture` turned into the bounds `b`; none when pixman cannot make it.
PicturePtr TurnedCopy(const CompositorPicture& picture, const TurnedBounds& b);

}  // namespace engine
