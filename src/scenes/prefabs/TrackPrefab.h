#pragma once

#include <vector>

#include "foundation/Pool.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Template.h"
#include "platform/engine/core/Transform.h"
#include "scenes/art/ArtLibrary.h"
#include "world/LoopControl.h"
#include "world/ObstacleManager.h"

namespace inkroll::scenes {

// Everything the spawner hands out on one map.
struct TrackTemplates {
  engine::TemplateRef tips;
  std::vector<engine::TemplateRef> obstacles;
  engine::TemplateRef rotating;
  engine::TemplateRef gift;
  engine::TemplateRef companion;

  // The obstacle kinds, rotating obstacle, tip, gift and companion of map `map` (1 to 10).
  static TrackTemplates ForMap(art::ArtLibrary& art, int map);
};

struct TrackObjects {
  Pool& pool;                // "Pool", a root; the spawned companions come back here
  ObstacleManager& spawner;  // "ObstacleManager", a root: parent of everything spawned
  LoopControl& loop;         // on `loopRoot`
};

// Builds the track loop of a map scene: the Pool, the ObstacleManager holding `templates`
// with `tipsPanel` as the parent of every tip, and a LoopControl on `loopRoot`, the parent
// of the looping background tiles (SkyObjects::loopRoot), whose local position it moves.
// `tipsPanel` must be a full-canvas element of the map's canvas (centred pivot), so that a
// tip's local position is measured from the canvas centre. Call it while the scene is being
// built; the spawner reads the map's group size from the scene's name when it starts.
TrackObjects BuildTrack(engine::Engine& engine, const TrackTemplates& templates, engine::Transform& tipsPanel,
                        engine::GameObject& loopRoot);

}  // namespace inkroll::scenes
