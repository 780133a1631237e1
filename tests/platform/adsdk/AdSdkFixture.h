#pragma once

#include <gtest/gtest.h>

#include "platform/adsdk/AdSdkSystem.h"
#include "platform/adsdk/AdStage.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/harness/HeadlessRunner.h"

namespace adsdk_test {

// An engine with both simulated networks and a finger for the stage's buttons.
class AdSdkFixture : public ::testing::Test {
 protected:
  void Install(const adsdk::AdNetworkSettings& settings = {}) {
    sdk = &adsdk::InstallAdNetworks(e, settings);
  }
  adsdk::AdStage& stage() { return sdk->stage(); }
  static engine::Vec2 Middle(engine::ScreenArea a) { return {a.x + a.width * 0.5f, a.y + a.height * 0.5f}; }
  void TapClose() {
    runner.Tap(Middle(adsdk::AdStage::CloseButtonArea(e.screen())));
    runner.Step();
  }
  // Waits out the countdown of the ad on screen.
  void WatchToTheEnd() { runner.StepSeconds(sdk->settings().adLength + 0.1f); }

  engine::Engine e;
  engine::HeadlessRunner runner{e};
  adsdk::AdSdkSystem* sdk = nullptr;
};

}  // namespace adsdk_test
