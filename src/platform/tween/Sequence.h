#pragma once

#include <functional>

#include "platform/tween/Handle.h"

namespace tween {

class SequenceTween;

// A handle on a timeline of tweens, intervals and callbacks (TweenSystem::NewSequence).
// Build it in the frame it was made: the timeline is fixed once it starts, at the next
// tween update. A tween placed in a sequence must be new (made in the same frame and not
// yet updated) and have finite loops; the sequence then drives it.
//
//   auto sq = tweens.NewSequence(*this);
//   sq.Append(tween::DOScale(bonus, Vec3::One(), 0.5f).SetEase(Ease::OutBounce))
//     .AppendInterval(2.0f)
//     .Append(tween::DOScale(no, Vec3::One(), 1.0f));
class Sequence : public Handle {
 public:
  Sequence() = default;
  explicit Sequence(std::weak_ptr<Tween> sequence) : Handle(std::move(sequence)) {}

  // At the end of everything placed so far.
  Sequence& Append(const Handle& tween);
  // At the start time of the tween or callback placed last.
  Sequence& Join(const Handle& tween);
  // At `at` seconds from the sequence's start (after its own delay).
  Sequence& Insert(float at, const Handle& tween);
  // Moves the end on by `seconds`.
  Sequence& AppendInterval(float seconds);
  // Moves everything placed so far `seconds` later.
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at, std::function<void()> callback);

 private:
  std::shared_ptr<SequenceTween> LockSequence() const;
};

}  // namespace tween
