#pragma once

namespace inkroll {

// The wait before retrying a failed ad load: 2 seconds, doubling with every failure in a
// row up to a minute; a load that succeeds starts the count over.
class LoadBackoff {
 public:
  static constexpr float kFirstDelay = 2.0f;
  static constexpr float kMaxDelay = 60.0f;

  // The delay for the failure just seen; the next failure waits twice as long.
  float NextDelay() {
    const float delay = next_;
    next_ = next_ * 2.0f > kMaxDelay ? kMaxDelay : next_ * 2.0f;
    return delay;
  }
  void Reset() { next_ = kFirstDelay; }

 private:
  float next_ = kFirstDelay;
};

// A retry waiting in real seconds (frames' unscaled time, so a paused game still retries).
class RetryTimer {
 public:
  void Arm(float seconds) {
    armed_ = true;
    left_ = seconds;
  }
  void Cancel() { armed_ = false; }
  bool armed() const { return armed_; }
  // True once, in the frame the wait ends.
  bool Tick(float dt) {
    if (!armed_) return false;
    left_ -= dt;
    if (left_ > 0.0f) return false;
    armed_ = false;
    return true;
  }

 private:
  bool armed_ = false;
  float left_ = 0.0f;
};

}  // namespace inkroll
