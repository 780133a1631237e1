/*
 * Ties the preference store's life to the engine: InstallPrefs opens the store and hands it to the
 * engine inside a system, StoreOf finds it again through that system, and the per-frame update
 * drives the store's retries.
 */
#include "platform/prefs/PrefsSystem.h"

#include <cassert>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"

namespace prefs {

PrefsSystem::PrefsSystem(std::unique_ptr<PreferenceStore> store)
    : engine::EngineSystem(engine::SystemPlace::kPreferences), store_(std::move(store)) {
  assert(store_ != nullptr && "PrefsSystem needs a store");
}

void PrefsSystem::Update(engine::Engine& /*engine*/, float /*dt*/) {
  store_->RetryWhenDue();
}

PreferenceStore& InstallPrefs(engine::Engine& engine, const std::filesystem::path& saveDir,
                              const std::vector<KnownKey>& known) {
  assert(engine.GetSystem<PrefsSystem>() == nullptr &&
         "the preference store is installed once, before anything reads a preference");
  // The reference returned points into the system the engine now owns, so callers must not keep it
  // past the engine.
  return engine.AddSystem(std::make_unique<PrefsSystem>(PreferenceStore::Open(saveDir, known))).store();
}

PreferenceStore* StoreOf(engine::Engine& engine) {
  if (auto* system = engine.GetSystem<PrefsSystem>()) return &system->store();
  engine.ReportMissing(
      "PREFS", "preference store",
      "no preference store was installed; saved values read as their defaults and nothing is kept");
  return nullptr;
}

}  // namespace prefs
