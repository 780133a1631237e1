/*
 * Gives the engine's scene registry a name, a build index and a builder callback for each scene,
 * with the title first.
 */
#include "scenes/SceneCatalog.h"

#include "platform/engine/core/Engine.h"
#include "scenes/map/MapScene.h"
#include "scenes/title/TitleScene.h"

namespace inkroll::scenes {

void RegisterGameScenes(engine::Engine& engine) {
  engine.scenes().Register({std::string(kTitleScene), 0, [](engine::Engine& e) { BuildTitleScene(e); }});
  for (int map = 1; map <= kMapCount; ++map) {
    // Captured by value, so each callback keeps its own map number after the loop ends.
    engine.scenes().Register(
        {"Map" + std::to_string(map), map, [map](engine::Engine& e) { BuildMapScene(e, map); }});
  }
}

std::string OpeningScene() {
  return std::string(kTitleScene);
}

}  // namespace inkroll::scenes
