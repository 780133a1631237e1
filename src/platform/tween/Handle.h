#pragma once

#include <functional>
#include <memory>

#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

namespace tween {

class Tween;

// The game's grip on a tween or a sequence. It does not keep the tween alive: it reads as
// inactive once the tween has completed, been killed, or lost its target, and every call on
// an inactive handle does nothing. An empty (default) handle is inactive too.
//
// Settings are meant to be made right after the tween is created, in the same frame:
//   tween::DOScale(panel, engine::Vec3::One(), 0.5f).SetEase(tween::Ease::OutBack);
class Handle {
 public:
  Handle() = default;
  explicit Handle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

  // Waiting out its delay or playing.
  bool IsActive() const;
  explicit operator bool() const { return IsActive(); }

  // Stops the tween where it is; with `complete`, first jumps to its end and runs its
  // OnComplete. Killing a tween placed in a sequence removes it from that sequence's run.
  void Kill(bool complete = false);

  Handle& SetEase(Ease ease);
  Handle& SetDelay(float seconds);
  // `loops` passes (kInfiniteLoops: for ever). Sequences loop with Restart only.
  Handle& SetLoops(int loops, LoopType type = LoopType::Restart);
  Handle& SetSnapping(bool snapping = true);
  // Runs once, after the last update, when the tween completes (never when killed
  // without completing, nor when its target is gone).
  Handle& OnComplete(std::function<void()> callback);
  // Runs after every update that applied a value.
  Handle& OnUpdate(std::function<void()> callback);

  // Seconds of one loop, or of the delay and every loop (infinity for infinite loops);
  // 0 for an inactive handle.
  double Duration(bool includeLoops = true) const;

 protected:
  std::shared_ptr<Tween> Lock() const;

 private:
  friend class Sequence;
  std::weak_ptr<Tween> tween_;
};

}  // namespace tween
