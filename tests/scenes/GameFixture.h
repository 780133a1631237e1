#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/engine/core/AppPaths.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/harness/HeadlessRunner.h"
#include "presentation/BackManager.h"
#include "run/GameManager.h"
#include "scenes/GameServices.h"
#include "scenes/HeadlessGame.h"
#include "scenes/SceneCatalog.h"

namespace scenes_test {

// The whole game headless, as the app runs it, on a fresh save in a temporary folder, with
// the class-wide state of a new process.
class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    inkroll::scenes::HeadlessGameOptions options;
    options.assets = inkroll::scenes::HeadlessGame::AssetsFromEnvironment();
    options.services.render = render;
    options.services.width = width;
    options.services.height = height;
    options.services.clock = clock;
    options.services.ads = ads;
    game = std::make_unique<inkroll::scenes::HeadlessGame>(options);
    paths = game->paths();
    engine = &game->engine();
    runner = &game->runner();
  }
  void TearDown() override {
    runner = nullptr;
    engine = nullptr;
    game.reset();
  }

  bool render = false;  // set these in a derived constructor
  int width = 1080;
  int height = 1920;
  clockservice::ClockSources clock = clockservice::ClockSources::System();
  adsdk::AdNetworkSettings ads;  // how the simulated ad networks answer
  std::unique_ptr<inkroll::scenes::HeadlessGame> game;
  engine::AppPaths paths;
  engine::Engine* engine = nullptr;
  engine::HeadlessRunner* runner = nullptr;
};

}  // namespace scenes_test
