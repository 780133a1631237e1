#pragma once

#include <memory>
#include <vector>

#include "platform/engine/core/Color.h"
#include "platform/engine/core/Vec2.h"
#include "platform/engine/render/Sprite.h"

namespace engine {

// A corner of a UI triangle: a position (in the graphic's local space while it is built,
// in screen pixels once placed), a texture coordinate (0..1, v down the image's rows) and
// a colour that tints the texture.
struct UiVertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

// The triangles one graphic draws, all with one texture (or none: flat colour).
struct UiMesh {
  std::shared_ptr<const Image> texture;
  std::vector<UiVertex> vertices;
  std::vector<int> indices;
  // Every four vertices are one AddQuad quad (false once other triangles are added).
  bool quadsOnly = true;

  void Clear() {
    texture.reset();
    vertices.clear();
    indices.clear();
    quadsOnly = true;
  }
  bool empty() const { return indices.empty(); }

  // An axis-aligned quad from `min` to `max` (local, y up) showing the texture between
  // uvTopLeft and uvBottomRight.
  void AddQuad(Vec2 min, Vec2 max, Vec2 uvTopLeft, Vec2 uvBottomRight, Color color) {
    if (max.x <= min.x || max.y <= min.y) return;
    const int base = static_cast<int>(vertices.size());
    vertices.push_back({min, {uvTopLeft.x, uvBottomRight.y}, color});
    vertices.push_back({{min.x, max.y}, uvTopLeft, color});
    vertices.push_back({max, {uvBottomRight.x, uvTopLeft.y}, color});
    vertices.push_back({{max.x, min.y}, uvBottomRight, color});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
};

}  // namespace engine
