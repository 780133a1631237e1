#pragma once

#include <gtest/gtest.h>

#include <string>

#include "foundation/PrefKeys.h"
#include "foundation/Prefs.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/harness/HeadlessRunner.h"
#include "platform/engine/ui/RectTransform.h"
#include "run/GameManager.h"
#include "run/PlayerControl.h"
#include "scenes/GameFixture.h"
#include "screens/FailWait.h"
#include "screens/UIMain.h"

namespace screens_test {

// The whole game headless on a fresh save, as the app runs it, with the run-end screens
// reached the way the HUD reaches them and a finger that taps their buttons.
class RunEndFixture : public scenes_test::GameFixture {
 protected:
  // Opens `map` with `lives` saved, as the title's start button would.
  void OpenMap(int lives, const std::string& map = "Map1") {
    inkroll::Write(inkroll::Prefs(*engine), inkroll::PrefKeys::Lives, lives);
    ASSERT_TRUE(runner->LoadScene(map));
    runner->Step(2);
  }
  inkroll::UIMain& Hud() { return *inkroll::UIMain::Instance(*engine); }
  inkroll::GameManager& Run() { return *inkroll::GameManager::Instance(*engine); }
  inkroll::PlayerControl& Ball() { return *Run().player->GetComponent<inkroll::PlayerControl>(); }
  int SavedLives() { return inkroll::Read(inkroll::Prefs(*engine), inkroll::PrefKeys::Lives); }

  // Starts the run as the prompt does, then kills the ball and waits out the fail view.
  void StartAndDie() {
    Hud().StartGame();
    runner->Step();
    Ball().Death();
    runner->StepSeconds(inkroll::PlayerControl::kFailViewDelay);
    runner->Step();
  }

  // The child `path` of the canvas ("RebornPanel/Win/Confirm"); fails the test when absent.
  engine::GameObject& Element(const std::string& path) {
    engine::Transform* found = Hud().transform().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return found != nullptr ? found->gameObject() : Hud().gameObject();
  }
  // A finger's press and release on the middle of a UI element.
  void Tap(engine::GameObject& element) {
    const auto corners = engine::RectTransform::Of(element).ScreenCorners();
    runner->Tap((corners[0] + corners[2]) * 0.5f);
  }
  // Waits out a window's scale-in, so its buttons can be hit.
  void SettleWindows() { runner->StepSeconds(0.6f); }

  // Effects played so far with this name (the clip under "Audio/") at this volume.
  int Played(const std::string& sound, float volume) const {
    int n = 0;
    for (const auto& shot : engine->GetSystem<engine::AudioSystem>()->oneShotHistory()) {
      if (shot.clip == sound && shot.volume == volume) ++n;
    }
    return n;
  }
};

}  // namespace screens_test
