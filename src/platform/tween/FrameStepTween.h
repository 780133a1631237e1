#pragma once

#include <functional>

#include "platform/tween/Tween.h"

namespace tween {

// A routine stepped once per tween update until it says it is done: effects whose length
// is not known in advance (a stream of coins that ends when the last one lands). The step
// receives the seconds of scaled time since its previous call (0 on the first call when
// the routine was made during the frame) and returns true when it has finished; the
// routine then completes (OnComplete). Like any tween it can be killed, stops quietly with
// its target, and stands still while the time scale is 0 (it is still called, with 0).
// It has no end time, so it cannot be placed in a sequence.
class FrameStepTween final : public Tween {
 public:
  using Step = std::function<bool(float dt)>;
  FrameStepTween(engine::Engine& engine, const engine::Object& target, Step step);

 protected:
  void Startup() override {}
  void Evaluate(double loopTime, int loopIndex) override;
  void JumpToEnd() override {}

 private:
  Step step_;
  double last_ = 0.0;
};

}  // namespace tween
