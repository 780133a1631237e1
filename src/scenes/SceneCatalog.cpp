#include "scenes/SceneCatalog.h"

#include "foundation/PrefKeys.h"
#include "foundation/Prefs.h"
#include "platform/engine/core/Engine.h"
#include "run/GameManager.h"
#include "scenes/map/MapScene.h"

namespace inkroll::scenes {

void RegisterGameScenes(engine::Engine& engine) {
  for (int map = 1; map <= kMapCount; ++map) {
    engine.scenes().Register(
        {"Map" + std::to_string(map), map, [map](engine::Engine& e) { BuildMapScene(e, map); }});
  }
}

std::string OpeningScene(engine::Engine& engine) {
  const int level = Read(Prefs(engine), PrefKeys::Level);
  return GameManager::MapSceneFor(engine, level < 1 ? 1 : level);
}

}  // namespace inkroll::scenes
