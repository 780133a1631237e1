#include "platform/engine/ui/InstallUi.h"

#include <memory>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/ui/UiRenderPass.h"
#include "platform/engine/ui/UiSystem.h"

namespace engine {

UiSystem& InstallUi(Engine& engine, const AppPaths& paths) {
  if (UiSystem* existing = UiSystem::Find(engine)) return *existing;
  UiSystem& ui = engine.AddSystem(std::make_unique<UiSystem>(paths.Asset("Fonts")));
  if (RenderSystem* render = engine.GetSystem<RenderSystem>()) {
    render->AddPass(std::make_unique<UiRenderPass>(ui));
  } else {
    Log::Warning("UI", "no render system installed; the UI works but is not drawn");
  }
  return ui;
}

}  // namespace engine
