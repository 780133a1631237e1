/*
 * Keeps no state of its own: each action works on the transform or engine passed in and looks up
 * the run at the moment of the call.
 */
#include "screens/RunEndActions.h"

#include <string>

#include "platform/engine/core/Log.h"
#include "platform/tween/TransformTweens.h"
#include "run/GameManager.h"
#include "run/PlayerControl.h"

namespace inkroll {

void RunEndActions::PopIn(engine::Transform& window) {
  // Set at once rather than by the tween, so each opening starts from nothing, also when the
  // window was left at full size.
  window.SetLocalScale(engine::Vec3{});
  tween::DOScale(window, 1.0f, kWindowOpenSeconds).SetEase(tween::Ease::OutBack);
}

void RunEndActions::Revive(engine::Engine& engine) {
  const GameManager* run = GameManager::Instance(engine);
  engine::GameObject* ball = run != nullptr ? run->player.Get() : nullptr;
  PlayerControl* control = ball != nullptr ? ball->GetComponent<PlayerControl>() : nullptr;
  if (control == nullptr) {
    engine::Log::Error("SCREENS", "no ball with a PlayerControl to revive");
    return;
  }
  control->Reborn();
}

void RunEndActions::ReloadScene(engine::Engine& engine) {
  // A copy: the name must outlive the request even if the engine's own string changes.
  const std::string scene = engine.activeSceneName();
  engine.LoadScene(scene);
}

}  // namespace inkroll
