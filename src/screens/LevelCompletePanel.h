#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

namespace inkroll {

// A plain level-complete panel: the "Level Complete!" window and a Next button that saves
// the next level and loads its map. It stands in for the level-reward panel (stars, coins,
// the bonus ad, the gift bar), which replaces it under the run-end switch.
class LevelCompletePanel : public engine::Component {
 public:
  engine::Ref<engine::GameObject> win;

  // Plays "Active", scales the window in and shows the panel.
  void Active();
  // Plays "Active" and moves on to the next level (GameManager::NextLevelMap).
  void Next();
};

}  // namespace inkroll
