/*
 * Adds the UI system to an engine once; the lookup comes first, so a repeated call neither adds
 * nor connects anything.
 */
#include "platform/engine/ui/InstallUi.h"

#include <memory>

#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/UiSystem.h"

namespace engine {

UiSystem& InstallUi(Engine& engine, const AppPaths& paths) {
  if (UiSystem* existing = UiSystem::Find(engine)) return *existing;
  UiSystem& ui = engine.AddSystem(std::make_unique<UiSystem>(paths.Asset("Fonts")));
  ui.ConnectRenderer(engine);
  return ui;
}

}  // namespace engine
