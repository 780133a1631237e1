#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace inkroll::scenes {

inline constexpr int kMapCount = 10;

// Registers the game's scenes: "Map1" to "Map10" with build indices 1 to 10.
void RegisterGameScenes(engine::Engine& engine);

// The scene the game opens on: the map of the saved level.
std::string OpeningScene(engine::Engine& engine);

}  // namespace inkroll::scenes
