#pragma once

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Transform.h"

namespace inkroll {

// What the run-end panels share, so they behave alike: the window's pop-in and the two
// ways out of a death.
class RunEndActions {
 public:
  static constexpr float kWindowOpenSeconds = 0.5f;

  // Scales a window from nothing to full size over kWindowOpenSeconds, overshooting a
  // little on the way (OutBack).
  static void PopIn(engine::Transform& window);
  // Revives the ball of the run (GameManager::player): protection, then the start prompt.
  // A scene without a ball logs one line and changes nothing.
  static void Revive(engine::Engine& engine);
  // Reloads the active map scene by its name: the same level from the start, fresh counters.
  static void ReloadScene(engine::Engine& engine);
};

}  // namespace inkroll
