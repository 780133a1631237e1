#pragma once

#include <string_view>

#include "platform/engine/core/Engine.h"

namespace app {

// A small scene that shows the engine at work until the game's own scenes exist: a ball
// rolls along a curved line under a bright sky, followed by the virtual camera, with
// coins, sparkles and confetti; dragging the pointer draws fading strokes.
inline constexpr std::string_view kDemoSceneName = "Demo";

void RegisterDemoScene(engine::Engine& engine);

}  // namespace app
