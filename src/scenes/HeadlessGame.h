#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/engine/core/AppPaths.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/harness/HeadlessRunner.h"
#include "platform/engine/harness/TempFolder.h"
#include "scenes/GameServices.h"

namespace inkroll::scenes {

// What a headless game is made of.
struct HeadlessGameOptions {
  std::filesystem::path assets;       // the game's assets folder
  std::filesystem::path saveDir;      // empty: a fresh temporary folder, removed afterwards
  std::optional<std::uint32_t> seed;  // the engine's random numbers; unset: the engine's own
  // Headless and silent unless asked otherwise.
  ServiceOptions services = [] {
    ServiceOptions headless;
    headless.render = false;
    headless.sound = false;
    return headless;
  }();
};

// The whole game headless, as the app runs it: the class-wide state of a new process, every
// service installed, every scene registered and a runner that steps frames. Tests,
// benchmarks and the bot all play through one; when it goes, the class-wide state is reset
// again so that the next game starts as a new process would.
class HeadlessGame {
 public:
  explicit HeadlessGame(const HeadlessGameOptions& options);
  ~HeadlessGame();
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  engine::Engine& engine() { return *engine_; }
  engine::HeadlessRunner& runner() { return *runner_; }
  const engine::AppPaths& paths() const { return paths_; }

  // The assets folder of tests and benchmarks: $INKROLL_ASSETS, else "assets".
  static std::filesystem::path AssetsFromEnvironment();

 private:
  std::unique_ptr<engine::TempFolder> scratch_;
  engine::AppPaths paths_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::HeadlessRunner> runner_;
};

}  // namespace inkroll::scenes
