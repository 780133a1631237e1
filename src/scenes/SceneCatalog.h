#pragma once

#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace inkroll::scenes {

inline constexpr int kMapCount = 10;
inline constexpr std::string_view kTitleScene = "Main";

// Registers the game's scenes: the title scene "Main" with build index 0, then "Map1" to
// "Map10" with build indices 1 to 10.
void RegisterGameScenes(engine::Engine& engine);

// The scene the game opens on: the title scene, which starts with the loading screen.
std::string OpeningScene();

}  // namespace inkroll::scenes
