#pragma once

#include <SDL.h>

#include <string_view>

#include "platform/engine/core/Engine.h"

namespace app {

// A small scene that shows the engine at work until the game's own scenes exist:
// coloured squares orbit the centre, driven by behaviours; a click adds one more.
inline constexpr std::string_view kDemoSceneName = "Demo";

void RegisterDemoScene(engine::Engine& engine);
void DrawDemo(engine::Engine& engine, SDL_Renderer* renderer);

}  // namespace app
