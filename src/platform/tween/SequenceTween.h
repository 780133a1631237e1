#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace tween {

// A timeline of tweens and callbacks, each placed at a time from the sequence's start. The
// sequence drives its tweens itself (they leave the tween system's own list when they are
// added) and runs the callbacks when its time reaches theirs. Everything placed at or
// before a moment has run by the end of the update that reaches that moment, in the order
// of the placed times (the order of adding among equal times).
//
// The timeline is fixed once the sequence has started; sequences loop with Restart only.
// A sequence runs its timeline linearly unless an ease is set.
class SequenceTween final : public Tween {
 public:
  SequenceTween(engine::Engine& engine, const engine::Object& target);

  // Places a tween that has not yet started (and is in no other sequence) at `at`.
  void Insert(double at, std::shared_ptr<Tween> child);
  void InsertCallback(double at, std::function<void()> callback);
  void Append(std::shared_ptr<Tween> child) { Insert(end_, std::move(child)); }
  // At the start time of the tween or callback added last.
  void Join(std::shared_ptr<Tween> child) { Insert(lastStart_, std::move(child)); }
  void AppendInterval(double seconds);
  void AppendCallback(std::function<void()> callback) { InsertCallback(end_, std::move(callback)); }
  void PrependInterval(double seconds);

  double end() const { return end_; }

 protected:
  void Startup() override;
  void Evaluate(double loopTime, int loopIndex) override;
  void OnStopped() override;
  void OnRewind() override;

 public:
  void OnWorldShift(engine::Vec3 delta) override {
    for (Item& item : items_) {
      if (item.tween) item.tween->OnWorldShift(delta);
    }
  }

 private:
 private:
  struct Item {
    double at = 0.0;
    std::shared_ptr<Tween> tween;    // a placed tween, or
    std::function<void()> callback;  // a placed callback
    bool fired = false;
  };

  void Extend(double until);
  // Runs everything placed at or before `position`; returns false when the sequence was
  // killed by one of the callbacks.
  bool RunTo(double position);
  void RewindItems();

  std::vector<Item> items_;
  double end_ = 0.0;
  double lastStart_ = 0.0;
  int loopOfItems_ = 0;
};

}  // namespace tween
