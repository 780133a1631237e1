#pragma once

#include "platform/engine/core/EngineSystem.h"

namespace engine {
class Engine;
}

namespace vcam {

class VirtualCamera;

// After every frame's LateUpdates: moves the live virtual camera along its framing and
// copies its pose and lens onto the main camera.
class VirtualCameraSystem : public engine::EngineSystem {
 public:
  void AfterLateUpdate(engine::Engine& engine) override;
  // The active virtual camera with the highest priority; nullptr when none.
  static VirtualCamera* Live(const engine::Engine& engine);
};

// Installs the virtual camera system on the engine (once; a second call does nothing).
VirtualCameraSystem& InstallVirtualCameras(engine::Engine& engine);

}  // namespace vcam
