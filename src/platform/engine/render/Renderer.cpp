/*
 * Supplies the defaults for renderers: cover nothing, sort by world z.
 */
#include "platform/engine/render/Renderer.h"

#include "platform/engine/core/GameObject.h"

namespace engine {

void Renderer::Cover(WorldCanvas& /*canvas*/) {}

float Renderer::SortDepth() const {
  return transform().position().z;
}

}  // namespace engine
