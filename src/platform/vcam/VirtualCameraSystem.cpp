/*
 * Picks the live virtual camera each frame, moves it towards its follow target and copies the
 * result to the main camera. The order matters: a change of live camera clears the history flag
 * before the framing step reads it, and the rig moves before its position is copied, so the main
 * camera gets this frame's place.
 */
#include "platform/vcam/VirtualCameraSystem.h"

#include <memory>

#include "platform/engine/core/Engine.h"
#include "platform/engine/render/Camera.h"
#include "platform/vcam/FramingTransposer.h"
#include "platform/vcam/VirtualCamera.h"

namespace vcam {

VirtualCamera* VirtualCameraSystem::Live(const engine::Engine& engine) {
  VirtualCamera* live = nullptr;
  for (VirtualCamera* v : engine.FindObjectsOfType<VirtualCamera>()) {
    if (!v->enabled()) continue;
    // The >= lets the later entry win a tie: priorities 10, 12, 12 give the third camera.
    if (live == nullptr || v->priority >= live->priority) live = v;
  }
  return live;
}

void VirtualCameraSystem::AfterLateUpdate(engine::Engine& engine) {
  VirtualCamera* live = Live(engine);
  engine::Camera* camera = engine::Camera::main(engine);
  if (live == nullptr || camera == nullptr) return;
  const float size = live->lens.orthographicSize;
  engine::Transform& rig = live->transform();
  if (live != lastLive_.Get()) live->PreviousStateIsValid(false);
  lastLive_ = live;
  if (engine::Transform* target = live->follow.Get()) {
    if (const auto* framing = live->gameObject().GetComponent<FramingTransposer>()) {
      const engine::Vec3 at = rig.position();
      const engine::Vec2 next = framing->Step(at.xy(), target->position().xy(), size, camera->aspect(),
                                              engine.time().deltaTime(), !live->previousStateIsValid());
      rig.SetPosition({next.x, next.y, at.z});
    }
  }
  // Set even when nothing is followed, so a target given later to this same live camera is
  // approached with damping instead of a cut.
  live->PreviousStateIsValid(true);
  const engine::Vec3 pose = rig.position();
  const engine::Vec3 eye = camera->transform().position();
  camera->transform().SetPosition({pose.x, pose.y, eye.z});
  camera->orthographicSize = size;
}

VirtualCameraSystem& InstallVirtualCameras(engine::Engine& engine) {
  if (auto* existing = engine.GetSystem<VirtualCameraSystem>()) return *existing;
  return engine.AddSystem(std::make_unique<VirtualCameraSystem>());
}

}  // namespace vcam
