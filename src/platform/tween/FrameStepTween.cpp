#include "platform/tween/FrameStepTween.h"

#include <utility>

namespace tween {

FrameStepTween::FrameStepTween(engine::Engine& engine, const engine::Object& target, Step step)
    : Tween(engine, target), step_(std::move(step)) {
  // One-second loops for ever: the loop count only carries the running time.
  duration = 1.0f;
  loops = kInfiniteLoops;
  ease = Ease::Linear;
}

void FrameStepTween::Evaluate(double loopTime, int loopIndex) {
  const double now = static_cast<double>(loopIndex) * static_cast<double>(duration) + loopTime;
  const auto dt = static_cast<float>(now - last_);
  last_ = now;
  if (!step_ || step_(dt)) Complete();
}

}  // namespace tween
