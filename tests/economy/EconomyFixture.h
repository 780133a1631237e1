#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "economy/CoinManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/harness/HeadlessRunner.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/PrefsSystem.h"
#include "platform/tween/TweenSystem.h"
#include "presentation/BackManager.h"
#include "scenes/GameServices.h"

namespace economy_test {

// An engine on a 1080 x 1920 screen with the tween system, stepped at 50 frames a second.
// The wallet's total and the music service's guard are class-wide, so every test starts
// and ends with them cleared.
class EconomyFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    inkroll::scenes::ResetClassWideState();
    tween::InstallTweens(e);
  }
  void TearDown() override { inkroll::scenes::ResetClassWideState(); }

  // Registers a scene of that name built by `build`.
  void AddScene(const std::string& name, std::function<void(engine::Engine&)> build) {
    e.scenes().Register({name, static_cast<int>(e.scenes().scenes().size()), std::move(build)});
  }
  void Load(const std::string& name) { ASSERT_TRUE(runner.LoadScene(name)); }

  prefs::PreferenceStore& store() { return *prefs::StoreOf(e); }
  int savedTotal() { return store().GetInt("TotalCoin", 0); }

  engine::Engine e;
  engine::HeadlessRunner runner{e, 0.02f};
};

// Installs an in-memory store before the fixture's engine reads any preference.
class InMemoryEconomyFixture : public EconomyFixture {
 protected:
  void SetUp() override {
    EconomyFixture::SetUp();
    e.AddSystem(std::make_unique<prefs::PrefsSystem>(prefs::PreferenceStore::InMemory()));
  }
};

}  // namespace economy_test
