#pragma once

#include "platform/engine/core/AppPaths.h"

namespace engine {

class Engine;
class UiSystem;

// Installs the UI system (fonts from the assets' "Fonts" folder) and, when a render
// system is installed, the UI's render pass. Install the render system first. Installing
// twice returns the UI system already there.
UiSystem& InstallUi(Engine& engine, const AppPaths& paths);

}  // namespace engine
