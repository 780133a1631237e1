/*
 * Turns a send buffer into room sound: each channel runs through four damped combs in parallel,
 * whose sum then passes two all-passes in series. Delay lines and positions persist between calls
 * of Process. Apply relies on this for a looping buffer, where the first pass only fills the lines
 * and the second is added to the output.
 */
#include "Reverb.h"

namespace synth {

namespace {
constexpr std::size_t kCombDelays[4] = {1116, 1188, 1277, 1356};
constexpr std::size_t kAllPassDelays[2] = {556, 441};
constexpr std::size_t kStereoSpread = 23;
}  // namespace

// A size of 0 to 1 gives a feedback of 0.7 to 0.98, below 1 so that the combs die away. The second
// channel's lines are 23 samples longer, which makes the two sides differ.
Reverb::Reverb(float size, float damping) : feedback_(0.7f + 0.28f * size), damping_(damping) {
  for (int ch = 0; ch < 2; ++ch) {
    for (int i = 0; i < 4; ++i) combs_[ch][i].line.assign(kCombDelays[i] + ch * kStereoSpread, 0.0f);
    for (int i = 0; i < 2; ++i) allPasses_[ch][i].line.assign(kAllPassDelays[i] + ch * kStereoSpread, 0.0f);
  }
}

float Reverb::Process(int channel, float in) {
  float sum = 0.0f;
  for (Comb& c : combs_[channel]) {
    const float y = c.line[c.pos];
    c.store = y * (1.0f - damping_) + c.store * damping_;
    c.line[c.pos] = in + c.store * feedback_;
    if (++c.pos == c.line.size()) c.pos = 0;
    sum += y;
  }
  for (AllPass& a : allPasses_[channel]) {
    const float buffered = a.line[a.pos];
    a.line[a.pos] = sum + buffered * 0.5f;
    if (++a.pos == a.line.size()) a.pos = 0;
    sum = buffered - sum;
  }
  return sum;
}

void Reverb::Apply(const MixBuffer& send, MixBuffer& out, float wet) {
  const std::size_t frames = send.frames();
  const int passes = send.looping() ? 2 : 1;
  for (int pass = 0; pass < passes; ++pass) {
    const bool keep = pass == passes - 1;
    for (std::size_t i = 0; i < frames; ++i) {
      const float l = Process(0, send.left()[i] * 0.015f);
      const float r = Process(1, send.right()[i] * 0.015f);
      if (keep) out.Add(i, l * wet, r * wet);
    }
  }
}

}  // namespace synth
