/*
 * Turns drawing calls in world units into pixels on the frame's target, for sprites, strokes,
 * discs and batches of triangles. The constructor reads the camera once, and the scale and view
 * rectangle it derives serve the later conversions and visibility tests. Sprites are checked and
 * measured by ShapeOf, then go to the software compositor if there is one, or to SDL textures if
 * it is absent or declines. Strokes and discs become triangles in vertex and index lists shared
 * across the canvas, which FlushGeometry draws and empties.
 */
#include "platform/engine/render/WorldCanvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/ColorBytes.h"
#include "platform/engine/render/SoftwareCompositor.h"
#include "platform/engine/render/StrokeBuilder.h"
#include "platform/engine/render/TextureCache.h"

namespace engine {

namespace {
constexpr float kLargestSprite = 1e6f;  // pixels
}  // namespace

// The context and dot are kept by reference and must outlive the canvas. The camera is not kept,
// so moving or zooming it afterwards does not change this canvas.
WorldCanvas::WorldCanvas(RenderContext& context, const Camera& camera, const Image& dot)
    : context_(context), dot_(dot) {
  // orthographicSize is half the view's height in world units: 720 pixels at size 5 give 720 / 10
  // = 72 pixels a unit. The lower bound keeps a zero or negative size from dividing by zero or
  // turning the scale negative.
  ppu_ = static_cast<float>(context.height) / (2.0f * std::max(camera.orthographicSize, 1e-4f));
  camera_ = camera.transform().position().xy();
  const Vec2 half{context.width * 0.5f / ppu_, context.height * 0.5f / ppu_};
  viewMin_ = camera_ - half;
  viewMax_ = camera_ + half;
}

// The camera's position lands on the centre of the target, and y changes sign because pixels count
// downwards. At 72 pixels a unit and 720 high, a point one unit above the camera gets y = 360 - 72
// = 288.
SDL_FPoint WorldCanvas::ToPixels(Vec2 world) const {
  return {(world.x - camera_.x) * ppu_ + context_.width * 0.5f,
          context_.height * 0.5f - (world.y - camera_.y) * ppu_};
}

// Tests the square around the circle, not the circle itself, so one just off a corner of the view
// can still pass. Touching the edge counts as visible.
bool WorldCanvas::Visible(Vec2 centre, float radius) const {
  return centre.x + radius >= viewMin_.x && centre.x - radius <= viewMax_.x &&
         centre.y + radius >= viewMin_.y && centre.y - radius <= viewMax_.y;
}

// Fills `shape` completely or returns false; after false its contents must not be used, since some
// fields may already be set.
bool WorldCanvas::ShapeOf(const Sprite& sprite, Vec2 position, Vec2 size, float degrees, bool flipX,
                          bool flipY, Color tint, Shape& shape) const {
  if (!sprite.image || tint.a <= 0.0f) return false;
  // A negative size toggles the flip instead of setting it, so a negative width together with
  // flipX shows the picture unmirrored.
  if (size.x < 0.0f) {
    size.x = -size.x;
    flipX = !flipX;
  }
  if (size.y < 0.0f) {
    size.y = -size.y;
    flipY = !flipY;
  }
  // Written as a negated comparison so that a NaN size is rejected along with zero.
  if (!(size.x > 0.0f && size.y > 0.0f) || !std::isfinite(degrees)) return false;
  // The pivot's distance to the far corner bounds the sprite whatever its rotation.
  const float reach = std::hypot(size.x, size.y);
  if (!Visible(position, reach)) return false;
  shape.at = ToPixels(position);
  shape.w = size.x * ppu_;
  shape.h = size.y * ppu_;
  // Larger than any screen by far (a camera zoomed to almost nothing): nothing sensible
  // to show, and SDL's integer rectangles would overflow.
  if (shape.w > kLargestSprite || shape.h > kLargestSprite) return false;
  // A prescaled copy at the drawn size (software), copied 1:1 at whole pixels.
  shape.wholeW = std::max(1, static_cast<int>(std::lround(shape.w)));
  // A sprite thinner than half a pixel rounds to 0 and is raised to 1, so it still shows.
  shape.wholeH = std::max(1, static_cast<int>(std::lround(shape.h)));
  shape.flipX = flipX;
  shape.flipY = flipY;
  return true;
}

namespace {

SoftwareCompositor::Placement PlacementOf(const Sprite& sprite, SDL_FPoint at, int wholeW, int wholeH,
                                          float degrees, bool flipX, bool flipY, Color tint) {
  SoftwareCompositor::Placement placement;
  // Flipping mirrors the pivot too, so the sprite turns over in place around `at`. The pivot's y
  // counts up from the bottom while the rectangle's counts down: pivot (0.25, 0) on 40 by 20
  // pixels gives px = 10, py = 20, and with flipX px = 30.
  const float px = (flipX ? 1.0f - sprite.pivot.x : sprite.pivot.x) * static_cast<float>(wholeW);
  const float py = (flipY ? sprite.pivot.y : 1.0f - sprite.pivot.y) * static_cast<float>(wholeH);
  placement.rect = {at.x - px, at.y - py, static_cast<float>(wholeW), static_cast<float>(wholeH)};
  placement.pivot = {px, py};
  placement.degrees = degrees;
  placement.flipX = flipX;
  placement.flipY = flipY;
  placement.tint = tint;
  return placement;
}

}  // namespace

void WorldCanvas::CoverSprite(const Sprite& sprite, Vec2 position, Vec2 size, float degrees, bool flipX,
                              bool flipY, Color tint) {
  Shape shape{};
  if (covers_ == nullptr || context_.compositor == nullptr ||
      !ShapeOf(sprite, position, size, degrees, flipX, flipY, tint, shape))
    return;
  // Built from the same ShapeOf and PlacementOf results as DrawSprite's compositor call, so a
  // change to the placement of one must be made to the other.
  context_.compositor->Cover(
      *sprite.image,
      PlacementOf(sprite, shape.at, shape.wholeW, shape.wholeH, degrees, shape.flipX, shape.flipY, tint),
      *covers_);
}

void WorldCanvas::DrawSprite(const Sprite& sprite, Vec2 position, Vec2 size, float degrees, bool flipX,
                             bool flipY, Color tint) {
  Shape shape{};
  if (!ShapeOf(sprite, position, size, degrees, flipX, flipY, tint, shape)) return;
  const SDL_FPoint at = shape.at;
  const float w = shape.w;
  const float h = shape.h;
  const int wholeW = shape.wholeW;
  const int wholeH = shape.wholeH;
  flipX = shape.flipX;
  flipY = shape.flipY;
  if (context_.compositor != nullptr) {
    // Straight into the target's pixels, after what SDL has queued before.
    SDL_RenderFlush(context_.sdl);
    // When the compositor returns false, the sprite is drawn through the texture path below.
    if (context_.compositor->Draw(*sprite.image,
                                  PlacementOf(sprite, at, wholeW, wholeH, degrees, flipX, flipY, tint)))
      return;
  }
  SDL_Texture* texture = context_.textures.GetScaled(*sprite.image, wholeW, wholeH);
  if (texture == nullptr) return;
  int texW = 0;
  int texH = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH);
  // The texture may differ in size from the one asked for. Then the unrounded size is used and SDL
  // scales it; only an exact match is snapped to whole pixels.
  const bool exact = texW == wholeW && texH == wholeH;
  // The pivot measured in the drawn rectangle, from its top left (SDL's y points down).
  const float dw = exact ? static_cast<float>(wholeW) : w;
  const float dh = exact ? static_cast<float>(wholeH) : h;
  const float px = (flipX ? 1.0f - sprite.pivot.x : sprite.pivot.x) * dw;
  const float py = (flipY ? sprite.pivot.y : 1.0f - sprite.pivot.y) * dh;
  SDL_FRect dst{at.x - px, at.y - py, dw, dh};
  if (exact) {
    dst.x = std::round(dst.x);
    dst.y = std::round(dst.y);
  }
  int flip = SDL_FLIP_NONE;
  if (flipX) flip |= SDL_FLIP_HORIZONTAL;
  if (flipY) flip |= SDL_FLIP_VERTICAL;
  SDL_SetTextureColorMod(texture, ChannelByte(tint.r), ChannelByte(tint.g), ChannelByte(tint.b));
  SDL_SetTextureAlphaMod(texture, ChannelByte(tint.a));
  // The remainder brings whole turns back to about 0, so 360 or -720 degrees also take the upright
  // path.
  const bool upright = std::fabs(std::remainder(degrees, 360.0f)) < 1e-3f;
  if (!upright) {
    // SDL turns clockwise; our angles turn counter-clockwise.
    const SDL_FPoint centre{px, py};
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderCopyExF(context_.sdl, texture, nullptr, &dst, -static_cast<double>(degrees), &centre,
                      static_cast<SDL_RendererFlip>(flip));
    return;
  }
  // Upright: copy the picture by runs of rows, skipping clear ones and copying opaque ones
  // without blending (most of a sky or a ground).
  const bool solidTint = tint.a >= 1.0f;
  const int imageH = sprite.image->height;
  for (const TextureCache::RowRun& run : context_.textures.RowsOf(*sprite.image)) {
    if (run.coverage == TextureCache::Coverage::Clear) continue;
    // Image rows are scaled to texture rows with the division cutting down, so a boundary shared
    // by two runs lands on the same row for both. With a 100-row image and a 25-row texture, rows
    // 10 to 30 become 2 to 7, while rows 1 to 3 shrink to nothing and are skipped.
    const int top = run.top * texH / imageH;
    const int bottom = run.bottom * texH / imageH;
    if (bottom <= top) continue;
    const SDL_Rect src{0, top, texW, bottom - top};
    const float rowScale = dh / static_cast<float>(texH);
    // Flipped vertically, a run is placed by its distance from the texture's bottom: rows 2 to 7
    // of 25 start at row 18. The flip passed to SDL only mirrors the rows inside the run.
    const float y = flipY ? dst.y + (texH - bottom) * rowScale : dst.y + top * rowScale;
    const SDL_FRect part{dst.x, y, dst.w, src.h * rowScale};
    const bool opaque = solidTint && run.coverage == TextureCache::Coverage::Opaque;
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (flip == SDL_FLIP_NONE) {
      // CopyClipped maps target pixels to source pixels without mirroring, so flipped runs must
      // not go through it.
      CopyClipped(texture, src, part);
    } else {
      SDL_RenderCopyExF(context_.sdl, texture, &src, &part, 0.0, nullptr,
                        static_cast<SDL_RendererFlip>(flip));
    }
  }
  // The last run may have left the texture in copy mode, which would make a later blended use of
  // it overwrite what lies beneath.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

void WorldCanvas::CopyClipped(SDL_Texture* texture, SDL_Rect src, SDL_FRect part) {
  // Copies only the part of the picture that lands on the target. A sprite blown up far
  // beyond the screen (a sky stretched over the whole view) would otherwise have the
  // software renderer scale and blend all of it, off-screen pixels included.
  const float targetW = static_cast<float>(context_.width);
  const float targetH = static_cast<float>(context_.height);
  const bool inside =
      part.x >= 0.0f && part.y >= 0.0f && part.x + part.w <= targetW && part.y + part.h <= targetH;
  // An empty source also leaves here, before the divisions by its width and height.
  if (inside || src.w <= 0 || src.h <= 0) {
    SDL_RenderCopyF(context_.sdl, texture, &src, &part);
    return;
  }
  const float sx = part.w / static_cast<float>(src.w);
  const float sy = part.h / static_cast<float>(src.h);
  const float x0 = std::max(part.x, 0.0f);
  const float x1 = std::min(part.x + part.w, targetW);
  const float y0 = std::max(part.y, 0.0f);
  const float y1 = std::min(part.y + part.h, targetH);
  if (x1 <= x0 || y1 <= y0) return;
  // Whole source pixels covering the visible span, and the span they cover exactly.
  const int c0 = std::clamp(static_cast<int>(std::floor((x0 - part.x) / sx)), 0, src.w);
  const int c1 = std::clamp(static_cast<int>(std::ceil((x1 - part.x) / sx)), 0, src.w);
  const int r0 = std::clamp(static_cast<int>(std::floor((y0 - part.y) / sy)), 0, src.h);
  const int r1 = std::clamp(static_cast<int>(std::ceil((y1 - part.y) / sy)), 0, src.h);
  if (c1 <= c0 || r1 <= r0) return;
  const SDL_Rect visible{src.x + c0, src.y + r0, c1 - c0, r1 - r0};
  const SDL_FRect to{part.x + c0 * sx, part.y + r0 * sy, (c1 - c0) * sx, (r1 - r0) * sy};
  SDL_RenderCopyF(context_.sdl, texture, &visible, &to);
}

void WorldCanvas::DrawStroke(const std::vector<StrokePoint>& points, bool roundCaps, bool closed) {
  StrokeBuilder builder(vertices_, indices_);
  std::vector<StrokeBuilder::Node> nodes;
  nodes.reserve(points.size());
  for (const StrokePoint& p : points) {
    const SDL_FPoint px = ToPixels(p.position);
    // The builder takes half the width, in pixels: a stroke 0.5 units wide at 72 pixels a unit
    // gives 18.
    nodes.push_back({{px.x, px.y}, p.width * 0.5f * ppu_, p.color});
  }
  builder.AddStroke(nodes, roundCaps, closed);
  FlushGeometry(nullptr);
}

void WorldCanvas::DrawStroke(const std::vector<Vec2>& points, const std::vector<float>& t, float startWidth,
                             float endWidth, const Gradient& gradient, bool roundCaps, bool closed) {
  std::vector<StrokePoint> stroke;
  stroke.reserve(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Points without a matching t count as 1 and take the end width and the gradient's end colour.
    // Otherwise widths 0.4 to 0 at t = 0.25 give 0.3.
    const float f = i < t.size() ? t[i] : 1.0f;
    stroke.push_back({points[i], startWidth + (endWidth - startWidth) * f, gradient.Evaluate(f)});
  }
  DrawStroke(stroke, roundCaps, closed);
}

void WorldCanvas::DrawDisc(Vec2 centre, float radius, Color color) {
  if (!Visible(centre, radius)) return;
  StrokeBuilder builder(vertices_, indices_);
  const SDL_FPoint px = ToPixels(centre);
  builder.AddDisc({px.x, px.y}, radius * ppu_, color);
  FlushGeometry(nullptr);
}

void WorldCanvas::FlushGeometry(SDL_Texture* texture, SDL_BlendMode blend) {
  // The compositor is used just for untextured triangles with ordinary blending; a texture or
  // another blend mode goes through SDL.
  if (!indices_.empty() && texture == nullptr && blend == SDL_BLENDMODE_BLEND &&
      context_.compositor != nullptr) {
    // Straight into the target's pixels, after what SDL has queued before.
    SDL_RenderFlush(context_.sdl);
    context_.compositor->FillTriangles(vertices_, indices_);
  } else if (!indices_.empty()) {
    SDL_SetRenderDrawBlendMode(context_.sdl, blend);
    if (texture != nullptr) {
      // DrawSprite leaves its tint on the texture, which would otherwise multiply into the vertex
      // colours here.
      SDL_SetTextureColorMod(texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(texture, 255);
      SDL_SetTextureBlendMode(texture, blend);
    }
    SDL_RenderGeometry(context_.sdl, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Untextured geometry drawn after this (the UI's plain panels) blends with the
    // renderer's draw mode: an additive burst must not leave it adding.
    SDL_SetRenderDrawBlendMode(context_.sdl, SDL_BLENDMODE_BLEND);
  }
  // Emptied on every path, drawn or not, so the next batch starts from index 0 and does not repeat
  // these triangles.
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
