#pragma once

#include "platform/engine/core/Vec3.h"

namespace engine {

class Engine;

// Each engine system's place within every phase of the frame: systems run in the order of
// their places, whatever order they were installed in (docs/architecture.md, "The frame").
// Where two systems act in the same phase, the order is the reason given here.
enum class SystemPlace : int {
  kPreferences,     // Update: the save retries writes that failed (a full disk), every few seconds
  kClock,           // the trusted clock; nothing per frame
  kHaptics,         // Update: ends vibrations whose time is up
  kAudio,           // Update: the sources' playback, after every behaviour asked for its sounds
  kPhysics,         // FixedStep: the world's step, after every FixedUpdate
  kTweens,          // Update: before the UI, so a press meets a button where its tween put it
  kVirtualCameras,  // AfterLateUpdate: the camera's last move of the frame, before the UI fits
                    // its canvases and before anything is drawn
  kRender,          // Render: the frame drawn; SceneLoaded: the new scene's draw lists
  kUi,              // Update: the pointer's presses on buttons, after the tweens;
                    // AfterLateUpdate: canvases fitted to the screen, after the camera
  kLocalization,    // the translated texts; nothing per frame
  kArt,             // the game's pictures; nothing per frame
  kPanelLayouts,    // the panels' layouts; nothing per frame
  kAdNetworks,      // Update: the simulated networks' answers, after the UI took the frame's
                    // presses, so an ad opened by a press shows from the next frame
};

// A subsystem that plugs into the frame (physics, tweens, the virtual camera, rendering).
// Systems are owned by the Engine and called in the order of their places (systems of one
// place in the order they were added), at fixed points of every frame:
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
  explicit EngineSystem(SystemPlace place) : place_(place) {}
  virtual ~EngineSystem() = default;
  SystemPlace place() const { return place_; }

  virtual void FixedStep(Engine& /*engine*/, float /*dt*/) {}
  virtual void Update(Engine& /*engine*/, float /*dt*/) {}
  virtual void AfterLateUpdate(Engine& /*engine*/) {}
  virtual void Render(Engine& /*engine*/) {}
  virtual void EndOfFrame(Engine& /*engine*/) {}
  virtual void SceneLoaded(Engine& /*engine*/) {}
  virtual void WorldShifting(Engine& /*engine*/, Vec3 /*delta*/) {}
  virtual void WorldShifted(Engine& /*engine*/, Vec3 /*delta*/) {}

 private:
  SystemPlace place_;
};

}  // namespace engine
