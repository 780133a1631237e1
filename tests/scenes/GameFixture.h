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
#include "scenes/SceneCatalog.h"
#include "support/TempDir.h"

namespace scenes_test {

// The whole game headless, as the app runs it, on a fresh save in a temporary folder.
class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    inkroll::GameManager::isStart = false;
    inkroll::GameManager::AdCount = 0;
    inkroll::BackManager::isAlready = false;
    const char* assets = std::getenv("INKROLL_ASSETS");
    paths.assets = assets != nullptr ? assets : "assets";
    paths.saveDir = save.path();
    engine = std::make_unique<engine::Engine>();
    inkroll::scenes::ServiceOptions options;
    options.render = render;
    options.sound = false;
    options.width = width;
    options.height = height;
    options.clock = clock;
    inkroll::scenes::InstallGameServices(*engine, paths, options);
    inkroll::scenes::RegisterGameScenes(*engine);
    runner = std::make_unique<engine::HeadlessRunner>(*engine);
  }
  void TearDown() override {
    runner.reset();
    engine.reset();
    inkroll::GameManager::isStart = false;
    inkroll::BackManager::isAlready = false;
  }

  bool render = false;  // set these in a derived constructor
  int width = 1080;
  int height = 1920;
  clockservice::ClockSources clock = clockservice::ClockSources::System();
  testing_support::TempDir save;
  engine::AppPaths paths;
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<engine::HeadlessRunner> runner;
};

}  // namespace scenes_test
