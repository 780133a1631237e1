#pragma once

#include "platform/engine/core/EngineSystem.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class Engine;
}

namespace vcam {

class VirtualCamera;

// After every frame's LateUpdates: moves the live virtual camera along its framing and
// copies its pose and lens onto the main camera.
class VirtualCameraSystem : public engine::EngineSystem {
 public:
  VirtualCameraSystem() : engine::EngineSystem(engine::SystemPlace::kVirtualCameras) {}
  void AfterLateUpdate(engine::Engine& engine) override;
  // The active virtual camera with the highest priority; nullptr when none.
  static VirtualCamera* Live(const engine::Engine& engine);

 private:
  engine::Ref<VirtualCamera> lastLive_;  // a newly live camera cuts instead of gliding over
};

// Installs the virtual camera system on the engine (once; a second call does nothing).
VirtualCameraSystem& InstallVirtualCameras(engine::Engine& engine);

}  // namespace vcam
