#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/core/EngineSystem.h"
#include "platform/tween/FrameStepTween.h"
#include "platform/tween/Handle.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/ShakeTween.h"
#include "platform/tween/ValueTween.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace tween {

// Every animated value and timed sequence of the game. Tweens advance in the engine's
// system update, after every Update and the timed invocations, by the frame's scaled time:
// a time scale of 0 freezes them all, 1 runs them in real time.
//
// Timing: a tween's clock starts when it is made. One made during a frame (in Start, an
// Update, a callback of another tween) first shows its start in that frame's tween update
// and then advances with every later frame, so a one-second tween made on frame N completes
// on the frame at which one second of scaled time has passed. One made between frames
// (while a scene loads, in set-up code) advances with the next frame already.
//
// Every tween is bound to a target object, normally the component or transform whose state
// it changes: when the target is destroyed the tween stops quietly, without applying
// anything or calling back. Tweens keep running while their object is inactive and across
// scene loads as long as their target lives.
class TweenSystem : public engine::EngineSystem {
 public:
  explicit TweenSystem(engine::Engine& engine)
      : engine::EngineSystem(engine::SystemPlace::kTweens), engine_(engine) {}

  void Update(engine::Engine& engine, float dt) override;
  // Tweens of world positions move with a shift of the world.
  void WorldShifted(engine::Engine& engine, engine::Vec3 delta) override;

  // Drives a value from its value at start-up (read through `get` once the delay has
  // passed) to `end` over `duration` seconds, writing it through `set`.
  // `shiftOf`, when set, tells what a shift of the world adds to the value (a world position).
  template <Tweenable T>
  Handle To(const engine::Object& target, std::function<T()> get, std::function<void(T)> set, T end,
            float duration, std::function<T(engine::Vec3)> shiftOf = {}) {
    auto tween =
        std::make_shared<ValueTween<T>>(engine_, target, std::move(get), std::move(set), end, duration);
    if (shiftOf) tween->SetWorldShift(std::move(shiftOf));
    return Add(std::move(tween));
  }
  // A float from `from` to `to`, handed to `onValue` on every update: counters and bars.
  Handle Float(const engine::Object& target, float from, float to, float duration,
               std::function<void(float)> onValue);
  // Shakes a position around its value at start-up and brings it back at the end.
  Handle Shake(const engine::Object& target, std::function<engine::Vec3()> get,
               std::function<void(engine::Vec3)> set, const ShakeSettings& settings,
               std::function<engine::Vec3(engine::Vec3)> shiftOf = {});
  // An empty timeline; fill it with Append, Insert, intervals and callbacks.
  Sequence NewSequence(const engine::Object& target);
  // Runs `call` after `delay` seconds of scaled time, unless killed or the target is gone.
  Handle DelayedCall(const engine::Object& target, float delay, std::function<void()> call);
  // Calls `step` on every tween update until it returns true (see FrameStepTween).
  Handle EveryFrame(const engine::Object& target, std::function<bool(float dt)> step);

  // Kills every tween and sequence without completing any (no OnComplete runs).
  void KillAll();
  // Kills the tweens and sequences bound to `target` (tweens placed in a sequence go with
  // their sequence); returns how many were running.
  int Kill(const engine::Object& target, bool complete = false);
  // Tweens and sequences running on their own (not counting those placed in sequences).
  std::size_t activeCount() const;

 private:
  Handle Add(std::shared_ptr<Tween> tween);

  engine::Engine& engine_;
  std::vector<std::shared_ptr<Tween>> running_;  // in creation order; finished ones leave after each update
};

// Installs the tween system on the engine; a second call returns the one installed.
TweenSystem& InstallTweens(engine::Engine& engine);
// The installed tween system, or nullptr (after one logged line per engine) when none was
// installed. Nothing installs it on first use: a system joining the engine from inside a
// frame phase would change the list being walked. Callers then set the end value at once
// and run what would have followed the animation.
TweenSystem* Tweens(engine::Engine& engine);

}  // namespace tween
