#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

// A state-variable filter (the trapezoidal form, stable at any cutoff below Nyquist) that
// gives low-, band- and high-pass outputs of one input at once.
class Svf {
 public:
  struct Out {
    float low, band, high;
  };

  Svf(float sampleRate, float cutoffHz, float q = 0.707f) : sampleRate_(sampleRate) { Set(cutoffHz, q); }

  void Set(float cutoffHz, float q) {
    const float f = std::clamp(cutoffHz, 10.0f, sampleRate_ * 0.45f);
    g_ = std::tan(std::numbers::pi_v<float> * f / sampleRate_);
    k_ = 1.0f / std::max(q, 0.05f);
    a1_ = 1.0f / (1.0f + g_ * (g_ + k_));
  }

  Out Process(float x) {
    const float v3 = x - ic2_;
    const float v1 = a1_ * ic1_ + g_ * a1_ * v3;
    const float v2 = ic2_ + g_ * v1;
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    return {v2, v1, x - k_ * v1 - v2};
  }

 private:
  float sampleRate_;
  float g_ = 0, k_ = 1, a1_ = 1;
  float ic1_ = 0, ic2_ = 0;
};

}  // namespace synth
