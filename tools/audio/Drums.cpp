/*
 * Synthesises each drum hit from sines, random noise and filters, and adds it to a mix buffer.
 * PlayDrum picks the recipe and passes Hit a function of time, which Hit calls once per frame in
 * rising order. The recipes rely on that order, because their phases and filters live in captured
 * variables that move on with each call. Noise comes from the caller's generator, so a hit's exact
 * samples depend on what was drawn before it.
 */
#include "Drums.h"

#include <cmath>
#include <numbers>

#include "Svf.h"

namespace synth {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kRate = MixBuffer::kSampleRate;

template <class Sample>
void Hit(MixBuffer& out, std::size_t start, float seconds, float gain, float pan, Sample&& sample) {
  const std::size_t frames = MixBuffer::Frames(static_cast<double>(seconds));
  for (std::size_t i = 0; i < frames; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float end = std::fmin(1.0f, (seconds - t) / 0.01f);  // no click when the tail is cut
    out.AddPanned(start + i, sample(t) * gain * end, pan);
  }
}

// Filtered noise with an exponential decay: the body of every cymbal and shaker.
void Noise(MixBuffer& out, std::size_t start, float gain, float pan, Rng& rng, float cutoff, float decay,
           float seconds, float attack = 0.0005f) {
  Svf filter(kRate, cutoff, 0.7f);
  Hit(out, start, seconds, gain, pan, [&](float t) {
    const float a = std::fmin(1.0f, t / attack);
    return filter.Process(rng.Bipolar()).high * a * std::exp(-t / decay);
  });
}

}  // namespace

void PlayDrum(MixBuffer& out, Drum drum, std::size_t start, float gain, float pan, Rng& rng) {
  switch (drum) {
    case Drum::Kick: {
      float phase = 0.0f;
      Hit(out, start, 0.45f, gain, pan, [&](float t) {
        // The pitch falls from 141 Hz towards 46 Hz, so the phase is summed frame by frame; the
        // sine of frequency times time would bend the sweep.
        const float f = 46.0f + 95.0f * std::exp(-t / 0.035f);
        phase += f / kRate;
        const float click = t < 0.003f ? rng.Bipolar() * 0.3f * (1.0f - t / 0.003f) : 0.0f;
        return std::sin(kTwoPi * phase) * std::exp(-t / 0.22f) + click;
      });
      break;
    }
    case Drum::Snare: {
      Svf band(kRate, 1900.0f, 0.8f);
      float phase = 0.0f;
      Hit(out, start, 0.32f, gain, pan, [&](float t) {
        phase += 185.0f / kRate;
        const float tone = std::sin(kTwoPi * phase) * std::exp(-t / 0.05f) * 0.5f;
        return band.Process(rng.Bipolar()).band * 1.6f * std::exp(-t / 0.1f) + tone;
      });
      break;
    }
    case Drum::Clap: {
      Svf band(kRate, 1250.0f, 1.0f);
      Hit(out, start, 0.3f, gain, pan, [&](float t) {
        // Three quick slaps, then the room.
        float e = std::exp(-t / 0.09f) * 0.6f;
        // At t = 0.023 the room gives 0.46, the first two slaps 0.02 and 0.14 and the third 1, so
        // e is about 1.62.
        for (float at : {0.0f, 0.011f, 0.023f}) {
          if (t >= at) e += std::exp(-(t - at) / 0.006f);
        }
        return band.Process(rng.Bipolar()).band * e * 1.5f;
      });
      break;
    }
    case Drum::ClosedHat:
      Noise(out, start, gain, pan, rng, 7500.0f, 0.028f, 0.12f);
      break;
    case Drum::OpenHat:
      Noise(out, start, gain, pan, rng, 7000.0f, 0.16f, 0.5f);
      break;
    case Drum::Shaker:
      Noise(out, start, gain, pan, rng, 6000.0f, 0.04f, 0.14f, 0.012f);
      break;
    case Drum::Crash:
      Noise(out, start, gain, pan, rng, 4500.0f, 0.8f, 2.2f, 0.002f);
      break;
    case Drum::Rim: {
      Svf band(kRate, 2600.0f, 2.5f);
      Hit(out, start, 0.08f, gain, pan, [&](float t) {
        // Noise excites the filter for 2 ms only; the zeros fed after it let the resonance ring
        // on.
        return band.Process(t < 0.002f ? rng.Bipolar() : 0.0f).band * 6.0f * std::exp(-t / 0.02f);
      });
      break;
    }
  }
}

}  // namespace synth
