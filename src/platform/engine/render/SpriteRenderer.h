#pragma once

#include "platform/engine/core/Color.h"
#include "platform/engine/core/Vec2.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Sprite.h"

namespace engine {

enum class SpriteDrawMode {
  Simple,  // the sprite once, at its own size times the transform's scale
  Tiled,   // the sprite repeated to fill `size` (world units), seamless for tiling art
};

// Draws a sprite at its object's pose: pivot on the position, rotated and scaled with the
// transform, tinted by `color` (alpha included). A negative scale mirrors like a flip.
class SpriteRenderer : public Renderer {
 public:
  SpriteRef sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  Vec2 size{1.0f, 1.0f};  // Tiled: the area covered, world units at scale 1

  // The sprite's world-space size at the object's current scale (Tiled: `size` scaled).
  Vec2 worldSize() const;

  void Draw(WorldCanvas& canvas) override;
  void Cover(WorldCanvas& canvas) override;

 private:
  using Put = void (WorldCanvas::*)(const Sprite&, Vec2, Vec2, float, bool, bool, Color);
  // Each picture the sprite draws, handed to `put` (drawing or covering).
  void Place(WorldCanvas& canvas, Put put);
};

}  // namespace engine
