/*
 * Keeps a list of timed items and plays it by position. Insert and InsertCallback fill the list
 * and push the end outwards, Startup sorts it, and Evaluate then hands each new position to RunTo,
 * which drives the children and fires callbacks. On a new loop the old pass is run to its end
 * before the items are rewound.
 */
#include "platform/tween/SequenceTween.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace tween {
namespace {

// Same tolerance as a tween's end: a callback placed at 1 s runs on the frame that sums
// to 1 s even when the float frame times add up to a hair less.
constexpr double kPlaceTolerance = 1e-5;

}  // namespace

SequenceTween::SequenceTween(engine::Engine& engine, const engine::Object& target) : Tween(engine, target) {
  ease = Ease::Linear;
}

void SequenceTween::Insert(double at, std::shared_ptr<Tween> child) {
  assert(!started() && "SequenceTween: a sequence cannot change once it has started");
  assert(child != nullptr && child.get() != this && "SequenceTween: cannot place a sequence in itself");
  assert(!child->nested() && "SequenceTween: the tween is already in a sequence");
  assert(!child->started() && "SequenceTween: place a tween in the frame it was made, before it starts");
  assert(!child->infinite() && "SequenceTween: a tween with infinite loops cannot be placed in a sequence");
  // Without asserts, the cases listed here are ignored and the timeline stays unchanged.
  if (started() || child == nullptr || child->nested() || child->finished() || child->infinite()) return;
  at = std::max(0.0, at);
  child->MarkNested();
  // The child's length is read now, delay and loops included: placed at 1 s with a 0.5 s delay and
  // two 1 s loops, it moves the end to 3.5 s. Later changes to the child do not move it.
  Extend(at + child->fullDuration());
  lastStart_ = at;
  items_.push_back(Item{at, std::move(child), {}, false});
}

void SequenceTween::InsertCallback(double at, std::function<void()> callback) {
  assert(!started() && "SequenceTween: a sequence cannot change once it has started");
  if (started()) return;
  at = std::max(0.0, at);
  Extend(at);
  lastStart_ = at;
  items_.push_back(Item{at, nullptr, std::move(callback), false});
}

void SequenceTween::AppendInterval(double seconds) {
  assert(!started() && "SequenceTween: a sequence cannot change once it has started");
  if (started()) return;
  // No item is added, so Join still refers to the last tween or callback, not to the interval.
  Extend(end_ + std::max(0.0, seconds));
}

void SequenceTween::PrependInterval(double seconds) {
  assert(!started() && "SequenceTween: a sequence cannot change once it has started");
  if (started()) return;
  seconds = std::max(0.0, seconds);
  for (Item& item : items_) item.at += seconds;
  // Shifted along with the items so that a later Join still lines up with the item placed last.
  lastStart_ += seconds;
  Extend(end_ + seconds);
}

void SequenceTween::Extend(double until) {
  // The end only grows; inserting something early leaves it alone.
  end_ = std::max(end_, until);
  duration = static_cast<float>(end_);
}

void SequenceTween::Startup() {
  assert(loopType == LoopType::Restart && "SequenceTween: sequences loop with Restart only");
  // RunTo stops at the first item that is too late, so it needs this order; a stable sort keeps
  // equal times in the order of adding.
  std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.at < b.at; });
}

void SequenceTween::Evaluate(double loopTime, int loopIndex) {
  if (loopIndex != loopOfItems_) {
    // A new loop: finish the old pass, then put everything back to its start.
    if (!RunTo(end_)) return;
    RewindItems();
    loopOfItems_ = loopIndex;
  }
  double position = loopTime;
  // Loop index 0 is passed because the position wanted is within one pass.
  if (ease != Ease::Linear && end_ > 0.0) position = end_ * static_cast<double>(EasedFraction(loopTime, 0));
  RunTo(position);
}

bool SequenceTween::RunTo(double position) {
  for (Item& item : items_) {
    if (item.at > position + kPlaceTolerance) break;
    if (item.tween == nullptr) {
      if (item.fired) continue;
      // Set before the call, so a callback that makes the timeline run again is not fired twice.
      item.fired = true;
      if (item.callback) item.callback();
    } else {
      if (item.tween->finished()) continue;
      item.tween->Goto(position - item.at);
    }
    // Checked after each item, since its callback may have killed the sequence.
    if (finished()) return false;
  }
  return true;
}

void SequenceTween::RewindItems() {
  // Backwards, so when two tweens move the same property the earlier one is rewound last and its
  // start value remains.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    it->fired = false;
    if (it->tween != nullptr) it->tween->Rewind();
  }
}

void SequenceTween::OnStopped() {
  for (Item& item : items_) {
    // Children stop where they are, without running their OnComplete.
    if (item.tween != nullptr) item.tween->Kill(false);
  }
}

void SequenceTween::OnRewind() {
  RewindItems();
  loopOfItems_ = 0;
}

}  // namespace tween
