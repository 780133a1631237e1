#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/engine/core/EngineSystem.h"
#include "platform/prefs/PreferenceStore.h"

namespace engine {
class Engine;
}

namespace prefs {

// Holds the game's preference store for the engine's lifetime, so game code and the
// platform libraries that keep values of their own (the clock, localisation) share it. Each
// frame it lets the store retry writes that failed (PreferenceStore::RetryWhenDue), so a
// session writes what it holds as soon as the device has room again.
class PrefsSystem : public engine::EngineSystem {
 public:
  explicit PrefsSystem(std::unique_ptr<PreferenceStore> store);
  PreferenceStore& store() { return *store_; }
  void Update(engine::Engine& engine, float dt) override;

 private:
  std::unique_ptr<PreferenceStore> store_;
};

// Opens the store in `saveDir` (see PreferenceStore::Open: `known` are the keys a damaged
// save is salvaged by) and installs it. Install once, before anything reads a preference.
PreferenceStore& InstallPrefs(engine::Engine& engine, const std::filesystem::path& saveDir,
                              const std::vector<KnownKey>& known = {});

// The installed store, or nullptr (after one logged line per engine) when none was
// installed. Nothing installs one on first use: the app, a headless game or a test fixture
// installs it before anything reads a preference. Readers then take their defaults and
// nothing is kept.
PreferenceStore* StoreOf(engine::Engine& engine);

}  // namespace prefs
