#pragma once

#include <SDL.h>

#include <vector>

#include "platform/engine/core/Color.h"
#include "platform/engine/core/Vec2.h"
#include "platform/engine/render/Gradient.h"
#include "platform/engine/render/RenderContext.h"
#include "platform/engine/render/Sprite.h"

namespace engine {

class Camera;

// What renderers draw on: world-unit drawing calls mapped through the main camera onto the
// frame's SDL renderer. Strokes and discs get a one-pixel soft edge so they look smooth.
class WorldCanvas {
 public:
  // `dot`: a white disc with a soft rim, the picture of particles without a sprite.
  WorldCanvas(RenderContext& context, const Camera& camera, const Image& dot);

  RenderContext& context() { return context_; }
  const Image& dot() const { return dot_; }
  float pixelsPerUnit() const { return ppu_; }
  // World point to SDL pixel (y down) and the visible world rectangle.
  SDL_FPoint ToPixels(Vec2 world) const;
  bool Visible(Vec2 centre, float radius) const;

  // A sprite placed by its pivot at `position`, `size` world units, rotated counter-clockwise.
  void DrawSprite(const Sprite& sprite, Vec2 position, Vec2 size, float degrees, bool flipX, bool flipY,
                  Color tint);
  // While covers are being collected (the world pass's first walk over the frame's
  // renderers, on a software target), adds the target rectangles the same DrawSprite would
  // make opaque; otherwise does nothing.
  void CoverSprite(const Sprite& sprite, Vec2 position, Vec2 size, float degrees, bool flipX, bool flipY,
                   Color tint);
  // Where CoverSprite adds its rectangles; nullptr stops collecting.
  void CollectCovers(std::vector<SDL_Rect>* opaque) { covers_ = opaque; }
  // A stroke through world points, each with its own width and colour; round joins and, on
  // request, round caps.
  struct StrokePoint {
    Vec2 position;
    float width = 0.1f;
    Color color;
  };
  void DrawStroke(const std::vector<StrokePoint>& points, bool roundCaps, bool closed);
  // The same with width and colour taken at each point's parameter t (0..1): the width
  // from startWidth to endWidth, the colour from the gradient.
  void DrawStroke(const std::vector<Vec2>& points, const std::vector<float>& t, float startWidth,
                  float endWidth, const Gradient& gradient, bool roundCaps, bool closed);
  void DrawDisc(Vec2 centre, float radius, Color color);

  // Triangles in SDL pixels, flushed together (the particle systems' batches).
  std::vector<SDL_Vertex>& scratchVertices() { return vertices_; }
  std::vector<int>& scratchIndices() { return indices_; }
  void FlushGeometry(SDL_Texture* texture, SDL_BlendMode blend = SDL_BLENDMODE_BLEND);

 private:
  void CopyClipped(SDL_Texture* texture, SDL_Rect src, SDL_FRect part);
  // A sprite's size made positive (a negative one mirrors) and its place in pixels; false
  // when it shows nowhere.
  struct Shape {
    SDL_FPoint at;  // the pivot
    float w;
    float h;
    int wholeW;
    int wholeH;
    bool flipX;
    bool flipY;
  };
  bool ShapeOf(const Sprite& sprite, Vec2 position, Vec2 size, float degrees, bool flipX, bool flipY,
               Color tint, Shape& shape) const;

  RenderContext& context_;
  const Image& dot_;
  float ppu_ = 1.0f;
  Vec2 camera_{};
  Vec2 viewMin_{};
  Vec2 viewMax_{};
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<SDL_Rect>* covers_ = nullptr;
};

}  // namespace engine
