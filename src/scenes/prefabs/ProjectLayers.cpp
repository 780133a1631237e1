/*
 * Gives the engine its layer names, drawing order and collision rules. The collision rules are a
 * reset followed by a short list of exceptions, so a second call ends in the same state as the
 * first.
 */
#include "scenes/prefabs/ProjectLayers.h"

#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/render/RenderSystem.h"

namespace inkroll::scenes {

void ProjectLayers::Configure(engine::Engine& engine) {
  auto& layers = engine.layers();
  layers.SetName(kLine, std::string(kLineName));
  layers.SetName(kCantDrawOver, std::string(kCantDrawOverName));
  layers.SetName(kBall, "Ball");
  layers.SetName(kMagnet, "Magnet");
  layers.SetName(kObstacle, "Obstacle");
  layers.SetName(kPickup, "Pickup");

  if (auto* render = engine.GetSystem<engine::RenderSystem>()) {
    render->sortingLayers().Set(std::vector<std::string>(std::begin(kSortingOrder), std::end(kSortingOrder)));
    render->sortingLayers().SetUnlitFrom(kFirstUnlitSorting);
  }

  auto* world = engine.GetSystem<engine::PhysicsWorld>();
  if (world == nullptr) return;
  constexpr std::array kAll{kDefault, kLine, kCantDrawOver, kBall, kMagnet, kObstacle, kPickup};
  // Start from nothing touching, then allow the pairs the game needs.
  for (int a : kAll) {
    // Both orders of a pair are visited, and so is a layer with itself, which is how lines come to
    // ignore other lines.
    for (int b : kAll) world->IgnoreLayerCollision(a, b, true);
  }
  // Ball and magnet are not paired, so the ball ignores its own pickup circle. A new layer must
  // also join kAll, or its pairs keep whatever setting they had.
  constexpr std::array<std::array<int, 2>, 8> kTouching{{
      {kBall, kLine},
      {kBall, kCantDrawOver},
      {kBall, kObstacle},
      {kBall, kPickup},
      {kBall, kDefault},
      {kMagnet, kPickup},
      {kMagnet, kLine},
      {kMagnet, kCantDrawOver},
  }};
  for (const auto& pair : kTouching) world->IgnoreLayerCollision(pair[0], pair[1], false);
}

}  // namespace inkroll::scenes
