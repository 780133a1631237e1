#pragma once

#include "platform/engine/core/AppPaths.h"

namespace engine {

class Engine;
class UiSystem;

// Installs the UI system (fonts from the assets' "Fonts" folder). The UI's render pass goes
// to the render system at once, or on the first frame after one is installed; without
// any, the UI still lays out and takes clicks (headless tests). Installing twice returns
// the UI system already there.
UiSystem& InstallUi(Engine& engine, const AppPaths& paths);

}  // namespace engine
