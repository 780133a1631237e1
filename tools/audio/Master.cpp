/*
 * Turns a finished mix into samples for the file. The order matters: the offset goes first so that
 * it does not count towards the loudness, the gain is measured next, and the knee and ceiling act
 * on the scaled signal. The mix's own channels are overwritten by the first step.
 */
#include "Master.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

// One-pole DC blocker; a looping buffer is run twice so its start sees its end.
void RemoveDc(std::vector<float>& samples, bool looping) {
  float x1 = 0.0f;
  float y1 = 0.0f;
  std::vector<float> out(samples.size());
  for (int pass = 0; pass < (looping ? 2 : 1); ++pass) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
      // A constant input fades by a factor of 0.9995 a sample: 1, 0.9995, 0.9990. In a second pass
      // x1 and y1 carry on from the end of the first.
      const float y = samples[i] - x1 + 0.9995f * y1;
      x1 = samples[i];
      y1 = y;
      out[i] = y;
    }
  }
  samples = std::move(out);
}

float SoftClip(float x, float knee) {
  const float a = std::fabs(x);
  if (a <= knee) return x;
  // The curve leaves the knee with slope 1, so there is no corner. With knee 0.6, an input of 1.0
  // becomes 0.6 + 0.4 * tanh(1), about 0.90.
  const float over = (a - knee) / (1.0f - knee);
  return std::copysign(knee + (1.0f - knee) * std::tanh(over), x);
}

}  // namespace

std::vector<float> Master::Finish(MixBuffer& mix, const Settings& s, int channels) {
  RemoveDc(mix.left(), mix.looping());
  RemoveDc(mix.right(), mix.looping());
  double energy = 0.0;
  for (std::size_t i = 0; i < mix.frames(); ++i) {
    energy += static_cast<double>(mix.left()[i] * mix.left()[i] + mix.right()[i] * mix.right()[i]);
  }
  const float rms = static_cast<float>(std::sqrt(energy / std::max<std::size_t>(1, 2 * mix.frames())));
  // Silence keeps a gain of 1 instead of dividing by zero.
  float gain = rms > 0.0f ? s.targetRms / rms : 1.0f;
  if (s.targetRms <= 0.0f) {
    // Peak-normalised: short effects whose loudness is their peak.
    float rawPeak = 0.0f;
    for (std::size_t i = 0; i < mix.frames(); ++i) {
      rawPeak = std::max({rawPeak, std::fabs(mix.left()[i]), std::fabs(mix.right()[i])});
    }
    gain = rawPeak > 0.0f ? s.ceiling / rawPeak : 1.0f;
  }

  std::vector<float> out;
  out.reserve(mix.frames() * static_cast<std::size_t>(channels));
  float peak = 0.0f;
  for (std::size_t i = 0; i < mix.frames(); ++i) {
    const float l = SoftClip(mix.left()[i] * gain, s.knee);
    const float r = SoftClip(mix.right()[i] * gain, s.knee);
    if (channels == 1) {
      out.push_back(0.5f * (l + r));
    } else {
      out.push_back(l);
      out.push_back(r);
    }
  }
  for (float v : out) peak = std::max(peak, std::fabs(v));
  if (peak > s.ceiling) {
    // The whole sound is scaled down, not just its peaks, so it can end below the target loudness.
    for (float& v : out) v *= s.ceiling / peak;
  }
  return out;
}

}  // namespace synth
