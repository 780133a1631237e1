#include "platform/tween/Tween.h"

#include <cmath>
#include <limits>

#include "platform/engine/core/Object.h"

namespace tween {
namespace {

// Frame times are sums of floats: a tween whose time is within this of its end has ended,
// so that sixty frames of 1/60 s complete a one-second tween on the sixtieth frame.
constexpr double kEndTolerance = 1e-5;

}  // namespace

Tween::Tween(engine::Engine& engine, const engine::Object& target)
    : engine_(engine), life_(target.LifeToken()), targetKey_(&target) {}

double Tween::fullDuration() const {
  if (infinite()) return std::numeric_limits<double>::infinity();
  return static_cast<double>(delay) + static_cast<double>(duration) * LoopCount();
}

void Tween::Goto(double time) {
  if (finished_) return;
  if (TargetGone()) {
    Stop();
    return;
  }
  const double t = time - static_cast<double>(delay);
  if (t < 0.0) return;
  if (!started_) {
    started_ = true;
    Startup();
  }

  bool complete = false;
  int loop = 0;
  double loopTime = 0.0;
  if (duration <= 0.0f) {
    complete = true;
    loop = infinite() ? 0 : LoopCount() - 1;
    loopTime = 0.0;
  } else if (!infinite() && t >= static_cast<double>(duration) * LoopCount() - kEndTolerance) {
    complete = true;
    loop = LoopCount() - 1;
    loopTime = static_cast<double>(duration);
  } else {
    loop = static_cast<int>(std::floor(t / static_cast<double>(duration)));
    loopTime = t - static_cast<double>(loop) * static_cast<double>(duration);
  }
  currentLoop_ = loop;

  Evaluate(loopTime, loop);
  if (finished_) return;  // a callback inside a sequence killed it
  if (onUpdate) {
    onUpdate();
    if (finished_) return;
  }
  if (complete) Complete();
}

void Tween::Complete() {
  if (finished_) return;
  finished_ = true;
  // Moved out first: the callback may replace the tween's callbacks through its handle.
  if (auto done = std::move(onComplete)) done();
}

void Tween::JumpToEnd() {
  Evaluate(static_cast<double>(duration), currentLoop_);
}

void Tween::Kill(bool complete) {
  if (finished_) return;
  if (complete && !TargetGone()) {
    if (!infinite()) {
      Goto(fullDuration());
      if (finished_) return;
    } else {
      if (!started_) {
        started_ = true;
        Startup();
      }
      // The end of the current loop, in the loop's own direction.
      JumpToEnd();
      Complete();
      return;
    }
  }
  Stop();
}

void Tween::Stop() {
  if (finished_ && killed_) return;
  finished_ = true;
  killed_ = true;
  OnStopped();
}

void Tween::Rewind() {
  if (killed_) return;
  finished_ = false;
  currentLoop_ = 0;
  OnRewind();
}

void Tween::OnRewind() {
  if (started_ && !TargetGone()) Evaluate(0.0, 0);
}

float Tween::EasedFraction(double loopTime, int loopIndex) const {
  float f = duration > 0.0f ? static_cast<float>(loopTime / static_cast<double>(duration)) : 1.0f;
  if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) f = 1.0f - f;
  return tween::Evaluate(ease, f);
}

float Tween::Snap(float v) const {
  return snapping ? std::round(v) : v;
}

}  // namespace tween
