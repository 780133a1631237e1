/*
 * Defines the out-of-line virtual destructor that deleting passes through RenderPass relies on.
 */
#include "platform/engine/render/RenderPass.h"

namespace engine {

RenderPass::~RenderPass() = default;

}  // namespace engine
