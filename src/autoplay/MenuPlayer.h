#pragma once

#include <memory>
#include <optional>
#include <string>

#include "autoplay/AutoplayBot.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "run/GameManager.h"
#include "screens/UIBegin.h"

namespace inkroll::autoplay {

// What the player program sees of the game between and during runs.
enum class Screen {
  Loading,  // the loading screen, or the title while its buttons slide in
  Title,    // the title's start button can be pressed
  Map,      // a map scene, in a run or on its start prompt
  Revive,   // the revive offer
  Failed,   // the level-failed panel
  Success,  // the level-complete reward panel
  Gift,     // the gift progress panel or its prize
};

// The whole game played as a person plays it: through the title's start button, a run
// drawn by the AutoplayBot, and the panels after it, each button pressed with the primary
// pointer once it has settled on screen. It takes the skip path of every reward panel (the
// ads are not watched), confirms a revive when a life is left and restarts from the
// level-failed panel. A full-screen ad the game shows by itself is closed once its
// countdown ends.
class MenuPlayer {
 public:
  explicit MenuPlayer(engine::Engine& engine) : engine_(engine) {}

  // Decides this frame's pointer input.
  void BeforeFrame();

  // Where the game is; the panels are looked at from the most to the least covering.
  Screen screen() const;
  // The bot of the current map scene; nullptr outside a map.
  const AutoplayBot* bot() const { return bot_.get(); }

  // Leaves the map for the title through the HUD's house button: the finger that draws is
  // lifted, any panel over the map answered, and the button pressed until the title shows.
  void GoBackToTitle() { backRequested_ = true; }
  // With shopping on, the player goes to the title whenever a map's start prompt waits and
  // the coins afford a locked ball (and have changed since its last visit to the store),
  // and there buys the cheapest locked balls it affords, using each, before it starts.
  void SetShopping(bool shop) { shop_ = shop; }

  // The button at `path` under the scene's root `root`, when it is shown in full and can be
  // pressed: active, interactable and at its full scale (its pop-in done).
  static engine::GameObject* Pressable(engine::Engine& engine, const std::string& root,
                                       const std::string& path);
  static bool IsPressable(engine::GameObject& element);

 private:
  bool TapWhenReady(const std::string& root, const std::string& path);
  bool TapIfReady(engine::GameObject& element);
  // One step of a visit to the title's store; false once there is nothing (more) to do.
  bool Shop();
  bool WantsToShop() const;

  engine::Engine& engine_;
  std::unique_ptr<AutoplayBot> bot_;
  engine::Ref<GameManager> botScene_;  // the run controller the bot plays with
  std::optional<engine::Vec2> held_;   // a tap's press, released on the next frame
  bool backRequested_ = false;
  float nextPress_ = 0.0f;  // no press before this unscaled time
  bool shop_ = false;
  // The title screen whose store visit is over; a weak reference, so that the next title
  // scene's screen is told apart from it even where it reuses the old one's memory.
  engine::Ref<UIBegin> shopDone_;
  int lastShopCoins_ = -1;  // the coin total when the last store visit ended
};

}  // namespace inkroll::autoplay
