#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/core/Vec3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace tween {

// One running animation as the tween system owns it: a delay, then `loops` passes of
// `duration` seconds. Game code never holds a Tween; it holds a Handle.
//
// A tween is driven by absolute time (Goto): what it shows is worked out from the seconds
// since it began, so loops and sequences never drift however the frames fall. Callbacks
// run on the main thread from inside the tween update; any of them may kill tweens or
// create new ones.
class Tween {
 public:
  // Binds the tween to `target`: once the target is destroyed the tween stops without
  // applying anything or calling back.
  Tween(engine::Engine& engine, const engine::Object& target);
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // --- settings (a handle writes these) ---
  float delay = 0.0f;
  float duration = 0.0f;
  int loops = 1;  // kInfiniteLoops for ever; 0 counts as 1
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  bool snapping = false;  // round applied values to whole numbers
  std::function<void()> onUpdate;
  std::function<void()> onComplete;

  // --- state ---
  // Finished: completed, killed or stopped because its target went away. A finished tween
  // never applies a value or calls back again.
  bool finished() const { return finished_; }
  bool started() const { return started_; }
  bool nested() const { return nested_; }
  bool infinite() const { return loops < 0; }
  // Delay plus every loop; infinity for infinite loops.
  double fullDuration() const;
  const void* targetKey() const { return targetKey_; }
  bool TargetGone() const { return life_.expired(); }

  // Moves the tween to `time` seconds after it began (its delay included): starts it once
  // the delay has passed, applies the value for that moment, calls OnUpdate and, when the
  // last loop is over, completes it (OnComplete, once).
  void Goto(double time);
  // Stops the tween. With `complete` it first jumps to its end (the end of the current loop
  // for infinite loops) and completes, as if it had run its course.
  void Kill(bool complete);

  // --- bookkeeping of the owner (the tween system or a sequence) ---
  double elapsed = 0.0;            // top-level tweens: seconds advanced so far
  std::uint64_t createdFrame = 0;  // the engine frame in which the tween was made
  void MarkNested() { nested_ = true; }
  // Puts a tween of a restarting sequence back to its start: unfinished again (unless it
  // was killed) and showing its start value if it had started.
  void Rewind();
  // The world moved by `delta` (engine::Engine::ShiftWorld): a tween of a world position
  // moves its start and end along, so it goes on where its object now is.
  virtual void OnWorldShift(engine::Vec3 /*delta*/) {}

 protected:
  // Called once, when the delay has first passed: capture start values here.
  virtual void Startup() = 0;
  // Shows the state `loopTime` seconds into loop `loopIndex` (0-based).
  virtual void Evaluate(double loopTime, int loopIndex) = 0;
  // Called when the tween is killed or its target went away.
  virtual void OnStopped() {}
  // Called by Rewind after the flags are reset.
  virtual void OnRewind();
  // Shows the end of the current loop, for Kill(complete) on infinite loops.
  virtual void JumpToEnd();

  // The eased fraction of a loop, mirrored on the backward passes of a yoyo.
  float EasedFraction(double loopTime, int loopIndex) const;
  // Whole changes an Incremental loop adds before loop `loopIndex`.
  int Increments(int loopIndex) const { return loopType == LoopType::Incremental ? loopIndex : 0; }
  float Snap(float v) const;
  engine::Engine& engine() const { return engine_; }
  // Marks the tween killed and lets the subclass stop what it drives.
  void Stop();
  // Completes the tween now, from inside Evaluate (OnComplete runs once).
  void Complete();

 private:
  int LoopCount() const { return loops == 0 ? 1 : loops; }

  engine::Engine& engine_;
  std::weak_ptr<const void> life_;
  const void* targetKey_;
  bool started_ = false;
  bool finished_ = false;
  bool killed_ = false;
  bool nested_ = false;
  int currentLoop_ = 0;
};

}  // namespace tween
