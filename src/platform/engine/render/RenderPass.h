#pragma once

#include "platform/engine/render/RenderContext.h"

namespace engine {

class Engine;

// One layer of the picture. The render system clears the frame to the main camera's
// background colour, then runs its passes by ascending order() (the world at 0, the user
// interface at 100). Draw must not change game state.
class RenderPass {
 public:
  virtual ~RenderPass();
  virtual int order() const = 0;
  virtual void Draw(Engine& engine, RenderContext& context) = 0;
};

}  // namespace engine
