/*
 * Takes the follow target as a game object and stores its transform; null clears it.
 */
#include "platform/vcam/VirtualCamera.h"

#include "platform/engine/core/GameObject.h"

namespace vcam {

void VirtualCamera::SetFollow(engine::GameObject* target) {
  follow = target != nullptr ? &target->transform() : nullptr;
}

}  // namespace vcam
