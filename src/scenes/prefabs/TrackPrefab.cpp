/*
 * Gathers one map's spawn templates, then creates the pool and the spawner, hands the templates to
 * the spawner and puts the loop control on the scenery's root.
 */
#include "scenes/prefabs/TrackPrefab.h"

#include "scenes/prefabs/ObstaclePrefabs.h"
#include "scenes/prefabs/PickupPrefabs.h"

namespace inkroll::scenes {

TrackTemplates TrackTemplates::ForMap(art::ArtLibrary& art, int map) {
  // The braces fill the fields in declaration order. Four of the five share one type, so keep both
  // orders the same.
  return {WarningTip(art), ObstacleKinds(art, map), RotatingObstacle(art, map), GiftTemplate(art),
          CompanionTemplate(art)};
}

TrackObjects BuildTrack(engine::Engine& engine, const TrackTemplates& templates, engine::Transform& tipsPanel,
                        engine::GameObject& loopRoot) {
  Pool& pool = engine.CreateObject("Pool").AddComponent<Pool>();
  auto& spawner = engine.CreateObject("ObstacleManager").AddComponent<ObstacleManager>();
  spawner.tips = templates.tips;
  spawner.obstacleList = templates.obstacles;
  spawner.tipsPanel = &tipsPanel;
  spawner.rotateObs = templates.rotating;
  spawner.gift = templates.gift;
  spawner.props = templates.companion;
  LoopControl& loop = loopRoot.AddComponent<LoopControl>();
  return {pool, spawner, loop};
}

}  // namespace inkroll::scenes
