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
  // True when the pass clears a frame that waits for its clear (`RenderContext::clearPending`)
  // itself; before any other pass draws on such a frame the render system clears it whole.
  virtual bool ClearsFrame() const { return false; }
  // True when what the pass will draw this frame covers the whole frame with opaque
  // pixels (a loading screen over the world): the passes before it are not drawn. Asked
  // before any pass draws.
  virtual bool HidesEarlierPasses(Engine& /*engine*/, const RenderContext& /*context*/) { return false; }
};

}  // namespace engine
