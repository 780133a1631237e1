/*
 * Builds one complete game without a window and takes it down again, with a class-wide reset at
 * both ends so that neighbouring games in a process do not affect each other.
 */
#include "scenes/HeadlessGame.h"

#include <cstdlib>

#include "scenes/SceneCatalog.h"

namespace inkroll::scenes {

HeadlessGame::HeadlessGame(const HeadlessGameOptions& options) {
  ResetClassWideState();
  paths_.assets = options.assets;
  if (options.saveDir.empty()) {
    scratch_ = std::make_unique<engine::TempFolder>("inkroll-game-");
    paths_.saveDir = scratch_->path();
  } else {
    paths_.saveDir = options.saveDir;
  }
  engine_ = std::make_unique<engine::Engine>();
  // Seeding comes before services and scenes, so any random number drawn while they are set up
  // already follows the seed.
  if (options.seed) engine_->random().Seed(*options.seed);
  InstallGameServices(*engine_, paths_, options.services);
  RegisterGameScenes(*engine_);
  runner_ = std::make_unique<engine::HeadlessRunner>(*engine_);
}

HeadlessGame::~HeadlessGame() {
  // The runner refers to the engine, so it goes first. The temporary save folder is a member and
  // outlives both.
  runner_.reset();
  engine_.reset();
  ResetClassWideState();
}

std::filesystem::path HeadlessGame::AssetsFromEnvironment() {
  const char* assets = std::getenv("INKROLL_ASSETS");
  return assets != nullptr ? std::filesystem::path(assets) : std::filesystem::path("assets");
}

}  // namespace inkroll::scenes
