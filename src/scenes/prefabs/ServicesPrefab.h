#pragma once

#include "platform/engine/core/Engine.h"

namespace inkroll::scenes {

// The services every scene holds: the music service with its source (kept for the whole
// process by the first scene that brings it; later copies remove themselves) and the
// scene's language service.
void BuildSceneServices(engine::Engine& engine);

}  // namespace inkroll::scenes
