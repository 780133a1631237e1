#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "economy/CoinManager.h"
#include "economy/UIDailyPanel.h"
#include "economy/UIStorePanel.h"
#include "foundation/EventManager.h"
#include "foundation/PrefKeys.h"
#include "foundation/Prefs.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "presentation/BackManager.h"
#include "presentation/Localization.h"
#include "presentation/UISetUp.h"
#include "scenes/GameFixture.h"
#include "scenes/art/ArtLibrary.h"
#include "scenes/prefabs/CoinCounterPrefab.h"
#include "scenes/prefabs/CoinFlightPrefab.h"
#include "scenes/prefabs/DailyPrefab.h"
#include "scenes/prefabs/ServicesPrefab.h"
#include "scenes/prefabs/SetUpPrefab.h"
#include "scenes/prefabs/StorePrefab.h"

namespace scenes_test {

// A day of the trusted clock that a test moves: real days passing (the boot clock and the
// wall clock together) or only the device clock set forward or back.
struct FakeDays {
  std::chrono::system_clock::time_point wall =
      std::chrono::sys_days{std::chrono::year{2026} / 3 / 10} + std::chrono::hours{12};
  std::chrono::nanoseconds boot{std::chrono::hours{1}};

  void PassDays(int days) {
    wall += std::chrono::hours{24 * days};
    boot += std::chrono::hours{24 * days};
  }
  void MoveDeviceClock(std::chrono::hours by) { wall += by; }
};

// The title screen's panels, each built as the game builds it, in a scene of their own
// ("PanelsMain": its name holds "Main", as the title scene's does), with the wallet's
// counter, the music service and the language service. A finger taps their controls.
class PanelsFixture : public GameFixture {
 protected:
  void SetUp() override {
    clock.wall = [this] { return days.wall; };
    clock.sinceBoot = [this] { return days.boot; };
    clock.bootId = [] { return std::string("test-boot"); };
    GameFixture::SetUp();
    engine->scenes().Register({"PanelsMain", 20, [this](engine::Engine& e) { Build(e); }});
  }

  void Build(engine::Engine& e) {
    auto& art = *e.GetSystem<inkroll::art::ArtLibrary>();
    inkroll::scenes::BuildSceneServices(e);  // music and languages, as the title scene has them
    engine::GameObject& root = e.CreateObject("Canvas");
    root.AddComponent<engine::Canvas>();
    engine::RectTransform& canvas = engine::RectTransform::Of(root);
    store = &inkroll::scenes::BuildStore(e, canvas, art).panel;
    daily = &inkroll::scenes::BuildDaily(e, canvas, art);
    setUp = &inkroll::scenes::BuildSetUp(e, canvas, art);
    inkroll::scenes::BuildCoinCounter(e, canvas, art);
    inkroll::scenes::BuildCoinFlight(e, canvas, art);
  }

  // Loads the panels' scene, as a visit to the title screen does.
  void Visit() {
    ASSERT_TRUE(runner->LoadScene("PanelsMain"));
    runner->Step(2);
  }
  void SetCoins(int coins) {
    inkroll::Write(prefs(), inkroll::PrefKeys::TotalCoin, coins);
    inkroll::CoinManager::totalCoin = coins;
  }
  prefs::PreferenceStore& prefs() { return *inkroll::Prefs(*engine); }

  // The element at `path` under `panel`; fails the test when absent.
  engine::GameObject& Element(engine::Component& panel, const std::string& path) {
    engine::Transform* found = panel.transform().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return found != nullptr ? found->gameObject() : panel.gameObject();
  }
  // A finger's press and release on the middle of a UI element, then a frame.
  void Tap(engine::GameObject& element) {
    const auto corners = engine::RectTransform::Of(element).ScreenCorners();
    runner->Tap((corners[0] + corners[2]) * 0.5f);
    runner->Step();
  }
  void Tap(engine::Component& panel, const std::string& path) { Tap(Element(panel, path)); }
  // Opens a panel and lets its window finish scaling in.
  void Open(engine::Component& panel) {
    if (panel.gameObject().GetComponent<inkroll::UIStorePanel>()) store->Active();
    if (panel.gameObject().GetComponent<inkroll::UIDailyPanel>()) daily->Active();
    if (panel.gameObject().GetComponent<inkroll::UISetUp>()) setUp->Active();
    runner->StepSeconds(0.6f);
  }

  // Effects played so far with this name.
  int Played(const std::string& sound) const {
    int n = 0;
    for (const auto& shot : engine->GetSystem<engine::AudioSystem>()->oneShotHistory()) {
      if (shot.clip == sound) ++n;
    }
    return n;
  }

  FakeDays days;
  inkroll::UIStorePanel* store = nullptr;
  inkroll::UIDailyPanel* daily = nullptr;
  inkroll::UISetUp* setUp = nullptr;
};

}  // namespace scenes_test
