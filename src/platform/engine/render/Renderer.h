#pragma once

#include <string>

#include "platform/engine/core/Component.h"

namespace engine {

class WorldCanvas;

// Base of everything the world pass draws. Renderers are drawn back to front by sorting
// layer, then by sortingOrder, then by depth (larger z further away, drawn first); ties keep
// creation order. A disabled renderer or one on an inactive object is not drawn.
class Renderer : public Component {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  // Draws in world units through the canvas; called only from the world pass.
  virtual void Draw(WorldCanvas& canvas) = 0;
  // Tells the canvas what the next Draw will cover with opaque pixels, so that what lies
  // under it need not be drawn (WorldCanvas::CoverSprite); by default nothing.
  virtual void Cover(WorldCanvas& canvas);
  // Depth used for sorting: the object's world z.
  virtual float SortDepth() const;
};

}  // namespace engine
