#include "platform/engine/render/SpriteRenderer.h"

#include <cmath>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/render/WorldCanvas.h"

namespace engine {

Vec2 SpriteRenderer::worldSize() const {
  const Vec3 scale = transform().lossyScale();
  const Vec2 base = drawMode == SpriteDrawMode::Tiled ? size : (sprite ? sprite->worldSize() : Vec2{});
  return {base.x * scale.x, base.y * scale.y};
}

void SpriteRenderer::Draw(WorldCanvas& canvas) {
  Place(canvas, &WorldCanvas::DrawSprite);
}

void SpriteRenderer::Cover(WorldCanvas& canvas) {
  Place(canvas, &WorldCanvas::CoverSprite);
}

void SpriteRenderer::Place(WorldCanvas& canvas, Put put) {
  if (!sprite || !sprite->image) return;
  const Vec2 position = transform().position().xy();
  const float degrees = transform().rotation();
  const Vec2 full = worldSize();
  if (drawMode == SpriteDrawMode::Simple) {
    (canvas.*put)(*sprite, position, full, degrees, flipX, flipY, color);
    return;
  }
  // Tiled: whole tiles from the area's pivot corner outwards. The last tile of a row or
  // column is drawn whole too; tiling art is made to repeat, so the overhang is seamless,
  // and areas are sized in whole tiles in practice.
  const Vec3 scale = transform().lossyScale();
  const Vec2 tile{sprite->worldSize().x * std::fabs(scale.x), sprite->worldSize().y * std::fabs(scale.y)};
  if (tile.x <= 0.0f || tile.y <= 0.0f) return;
  const int columns = std::max(1, static_cast<int>(std::ceil(std::fabs(full.x) / tile.x - 1e-3f)));
  const int rows = std::max(1, static_cast<int>(std::ceil(std::fabs(full.y) / tile.y - 1e-3f)));
  const float radians = degrees * 3.14159265f / 180.0f;
  const Vec2 ax{std::cos(radians), std::sin(radians)};
  const Vec2 ay{-ax.y, ax.x};
  // Bottom left corner of the area, then each tile's own pivot point inside it.
  const Vec2 origin =
      position - ax * (sprite->pivot.x * std::fabs(full.x)) - ay * (sprite->pivot.y * std::fabs(full.y));
  const Sprite& s = *sprite;
  // Each tile reaches one pixel into the next, so rounding to whole pixels never opens a
  // seam between them.
  const float onePixel = 1.0f / canvas.pixelsPerUnit();
  const Vec2 overlapped{tile.x + onePixel, tile.y + onePixel};
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const Vec2 at = origin + ax * ((c + s.pivot.x) * tile.x) + ay * ((r + s.pivot.y) * tile.y);
      (canvas.*put)(s, at, overlapped, degrees, flipX, flipY, color);
    }
  }
}

}  // namespace engine
