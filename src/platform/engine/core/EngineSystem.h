#pragma once

#include "platform/engine/core/Vec3.h"

namespace engine {

class Engine;

// A subsystem that plugs into the frame (physics, tweens, the virtual camera, rendering).
// Systems are owned by the Engine and called in the order they were added, at fixed
// points of every frame:
//
//   FixedStep(dt)   after every behaviour's FixedUpdate, once per physics step
//   Update(dt)      after every Update and the timed invocations (scaled frame time)
//   AfterLateUpdate after every LateUpdate
//   Render          last; never changes game state
//   EndOfFrame      after destroyed objects are gone and before a pending scene load
//   SceneLoaded     after a new scene has been built and awakened
//
// and around Engine::ShiftWorld, whenever the game moves the world's origin:
//
//   WorldShifting   before anything has moved
//   WorldShifted    after the root objects moved and their components were told
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void FixedStep(Engine& /*engine*/, float /*dt*/) {}
  virtual void Update(Engine& /*engine*/, float /*dt*/) {}
  virtual void AfterLateUpdate(Engine& /*engine*/) {}
  virtual void Render(Engine& /*engine*/) {}
  virtual void EndOfFrame(Engine& /*engine*/) {}
  virtual void SceneLoaded(Engine& /*engine*/) {}
  virtual void WorldShifting(Engine& /*engine*/, Vec3 /*delta*/) {}
  virtual void WorldShifted(Engine& /*engine*/, Vec3 /*delta*/) {}
};

}  // namespace engine
