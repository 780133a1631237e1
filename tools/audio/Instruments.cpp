/*
 * Turns one note into sound by filtered waveforms, summed sines, FM or a plucked string. PlayNote
 * sends the note to one of five players by its instrument. Four of them hand Render a function
 * giving the next mono sample, and Render pans and adds it; the pad mixes its own two sides.
 * Oscillator phases, filters and the string are local to the call and advance a step per frame, so
 * samples must be made in order. Only the pluck draws from the generator; SongRenderer relies on
 * this when it reuses rendered notes.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "Notation.h"
#include "Svf.h"

namespace synth {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kRate = MixBuffer::kSampleRate;

// Attack, decay to sustain, hold until `held`, then a linear release to silence.
struct Envelope {
  float attack, decay, sustain, release;

  float operator()(float t, float held) const {
    float level;
    if (t < attack) {
      level = t / attack;
    } else {
      level = sustain + (1.0f - sustain) * std::exp(-(t - attack) / std::max(decay, 1e-4f));
    }
    if (t <= held) return level;
    // Past `held` the call asks itself for the level at `held`, which returns above, so it
    // recurses once. A note shorter than its attack therefore releases from where it got to: brass
    // held for 0.02 s of its 0.04 s attack falls from 0.5.
    const float atRelease = (*this)(held, held);
    return std::max(0.0f, atRelease * (1.0f - (t - held) / release));
  }
  float Length(float held) const { return held + release; }
};

// Band-limited steps for saw and square (polyBLEP): removes most of the aliasing that
// makes naive waveforms sound harsh at high notes.
float PolyBlep(float t, float dt) {
  // `t` is the phase from 0 to 1 and `dt` its step per sample. The correction is zero except
  // within one step of the jump, where it climbs from 0 to 1 before it and from -1 back to 0 after
  // it.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

float Saw(float phase, float dt) {
  // The raw saw drops from 1 to -1 at the wrap; with the correction both sides meet at 0.
  return 2.0f * phase - 1.0f - PolyBlep(phase, dt);
}

float Pulse(float phase, float dt, float width) {
  float v = phase < width ? 1.0f : -1.0f;
  v += PolyBlep(phase, dt);
  // The second edge is at `width`, so the phase is measured from there: width 0.25 at phase 0.1
  // gives -0.15, wrapped to 0.85.
  float shifted = phase - width;
  if (shifted < 0.0f) shifted += 1.0f;
  v -= PolyBlep(shifted, dt);
  return v;
}

// The frequency at time t of a note that glides by `bend` semitones over `held` seconds.
float FrequencyAt(const NoteEvent& n, float base, float t) {
  if (n.bend == 0.0f) return base;
  // Interpolating the note number, not the frequency, makes the glide even in pitch: 60 with a
  // bend of 12 is at 66 halfway. The release stays at the final pitch.
  return Notation::Frequency(n.midi + n.bend * std::min(t / n.seconds, 1.0f));
}

template <class Sample>
void Render(MixBuffer& out, const NoteEvent& n, float length, Sample&& sample) {
  const std::size_t frames = MixBuffer::Frames(static_cast<double>(length));
  // Equal-power panning: -1 gives angle 0, all left, and 0 gives 45 degrees, about 0.707 on each
  // side.
  const float angle = (n.pan + 1.0f) * std::numbers::pi_v<float> / 4.0f;
  const float left = std::cos(angle) * n.gain;
  const float right = std::sin(angle) * n.gain;
  for (std::size_t i = 0; i < frames; ++i) {
    const float v = sample(static_cast<float>(i) / kRate);
    out.Add(n.start + i, v * left, v * right);
  }
}

void PlayPad(MixBuffer& out, const NoteEvent& n, bool glass) {
  const Envelope env = glass ? Envelope{0.6f, 0.8f, 0.85f, 1.4f} : Envelope{0.35f, 0.6f, 0.8f, 0.9f};
  static constexpr float kDetune[3] = {-0.09f, 0.0f, 0.08f};  // semitones
  // Spread starting phases keep the three voices of an ear from starting in step.
  float phase[2][3] = {{0.0f, 0.31f, 0.67f}, {0.13f, 0.52f, 0.89f}};
  Svf filterL(kRate, glass ? 2600.0f : 1400.0f, 0.6f);
  Svf filterR(kRate, glass ? 2600.0f : 1400.0f, 0.6f);
  const std::size_t frames = MixBuffer::Frames(static_cast<double>(env.Length(n.seconds)));
  const float base = Notation::Frequency(n.midi);
  float step[2][3];
  for (int v = 0; v < 3; ++v) {
    // Mirror the detune between the ears for width.
    step[0][v] = base * std::pow(2.0f, kDetune[v] / 12.0f) / kRate;
    step[1][v] = base * std::pow(2.0f, -kDetune[v] / 12.0f) / kRate;
  }
  for (std::size_t i = 0; i < frames; ++i) {
    const float t = static_cast<float>(i) / kRate;
    float side[2] = {0.0f, 0.0f};
    for (int ear = 0; ear < 2; ++ear) {
      for (int v = 0; v < 3; ++v) {
        const float dt = step[ear][v];
        if (glass) {
          side[ear] += std::sin(kTwoPi * phase[ear][v]) + 0.25f * std::sin(kTwoPi * phase[ear][v] * 1.5f);
        } else {
          side[ear] += Saw(phase[ear][v], dt);
        }
        phase[ear][v] += dt;
        if (phase[ear][v] >= 1.0f) phase[ear][v] -= 1.0f;
      }
    }
    const float e = env(t, n.seconds) * n.gain / 3.0f;
    out.Add(n.start + i, filterL.Process(side[0]).low * e, filterR.Process(side[1]).low * e);
  }
}

void PlayPluck(MixBuffer& out, const NoteEvent& n, Rng& rng) {
  const float f = Notation::Frequency(n.midi);
  // The averaging filter adds half a sample to the loop.
  const std::size_t period =
      std::max<std::size_t>(2, static_cast<std::size_t>(std::lround(kRate / f - 0.5f)));
  std::vector<float> line(period);
  float smooth = 0.0f;
  for (float& s : line) {
    smooth = 0.6f * smooth + 0.4f * rng.Bipolar();  // a softer pick than white noise
    s = smooth;
  }
  const float held = n.seconds;
  const float length = held + 0.25f;
  const float damping = 0.996f - 0.02f * std::clamp((f - 200.0f) / 2000.0f, 0.0f, 1.0f);
  std::size_t pos = 0;
  Render(out, n, length, [&](float t) {
    const std::size_t next = (pos + 1) % period;
    const float v = line[pos];
    // Each slot is replaced by the mean of itself and its neighbour as it is read, so the highs
    // fade first, as on a string; `damping` under 1 makes the rest die too.
    line[pos] = 0.5f * (line[pos] + line[next]) * damping;
    pos = next;
    // The fade's 0.25 s must match the time added to `length`, or the note would stop before
    // silence.
    const float fade = t <= held ? 1.0f : std::max(0.0f, 1.0f - (t - held) / 0.25f);
    return v * fade * 1.6f;
  });
}

void PlayBell(MixBuffer& out, const NoteEvent& n, bool chime) {
  // A whole-number ratio puts the sidebands on harmonics of the note; 3.53 puts them between.
  const float ratio = chime ? 3.53f : 2.0f;
  const float indexPeak = chime ? 3.0f : 1.8f;
  const float decay = chime ? 0.7f : 0.9f;
  const float length = std::max(n.seconds, 0.2f) + decay * 1.5f;
  float carrier = 0.0f;
  float modulator = 0.0f;
  const float base = Notation::Frequency(n.midi);
  Render(out, n, length, [&](float t) {
    const float f = FrequencyAt(n, base, t);
    // The index falls fast, so the strike is bright and the ring nearly a plain sine.
    const float index = indexPeak * std::exp(-t / 0.18f) + 0.15f;
    const float v = std::sin(kTwoPi * carrier + index * std::sin(kTwoPi * modulator));
    carrier += f / kRate;
    modulator += f * ratio / kRate;
    carrier -= std::floor(carrier);
    modulator -= std::floor(modulator);
    const float attack = std::min(t / 0.004f, 1.0f);
    const float tail = t <= n.seconds ? 1.0f : std::exp(-(t - n.seconds) / 0.12f);
    const float end = std::clamp((length - t) / 0.02f, 0.0f, 1.0f);
    return v * attack * std::exp(-t / decay) * tail * end;
  });
}

void PlayLead(MixBuffer& out, const NoteEvent& n) {
  const bool toy = n.instrument == Instrument::Toy;
  const bool brass = n.instrument == Instrument::Brass;
  const Envelope env = toy     ? Envelope{0.003f, 0.12f, 0.25f, 0.06f}
                       : brass ? Envelope{0.04f, 0.3f, 0.75f, 0.15f}
                               : Envelope{0.01f, 0.15f, 0.7f, 0.1f};
  Svf filter(kRate, 2400.0f, 0.8f);
  float phase = 0.0f;
  const float base = Notation::Frequency(n.midi);
  Render(out, n, env.Length(n.seconds), [&](float t) {
    // Vibrato of about a tenth of a semitone, fading in after the attack.
    const float vibrato =
        t > 0.18f ? 0.007f * std::sin(kTwoPi * 5.2f * t) * std::min((t - 0.18f) / 0.3f, 1.0f) : 0.0f;
    const float f = FrequencyAt(n, base, t) * (1.0f + vibrato);
    const float dt = f / kRate;
    float v;
    if (brass) {
      v = Saw(phase, dt);
      // The cutoff starts at 1600 Hz, reaches about 3700 Hz at 0.12 s and sinks back; it must be
      // set before the sample goes through the filter below.
      filter.Set(900.0f + 2600.0f * std::min(t / 0.12f, 1.0f) * std::exp(-t / 0.6f) + 700.0f, 0.9f);
    } else {
      v = Pulse(phase, dt, toy ? 0.25f : 0.5f);
    }
    phase += dt;
    phase -= std::floor(phase);
    return filter.Process(v).low * env(t, n.seconds) * 0.6f;
  });
}

void PlayBass(MixBuffer& out, const NoteEvent& n) {
  const bool synthBass = n.instrument == Instrument::SynthBass;
  const Envelope env{0.006f, 0.25f, synthBass ? 0.55f : 0.7f, 0.07f};
  Svf filter(kRate, 700.0f, 1.1f);
  float phase = 0.0f;
  const float base = Notation::Frequency(n.midi);
  Render(out, n, env.Length(n.seconds), [&](float t) {
    const float dt = FrequencyAt(n, base, t) / kRate;
    float v;
    if (synthBass) {
      // Falls from 1700 Hz towards 300 Hz, which gives each note a bright front.
      filter.Set(300.0f + 1400.0f * std::exp(-t / 0.09f), 1.2f);
      v = filter.Process(Saw(phase, dt)).low * 1.2f;
    } else {
      // tanh flattens the sine's peaks, which adds odd harmonics; the second sine adds the octave.
      v = std::tanh(1.6f * std::sin(kTwoPi * phase)) * 0.8f + 0.15f * std::sin(2.0f * kTwoPi * phase);
    }
    phase += dt;
    phase -= std::floor(phase);
    return v * env(t, n.seconds);
  });
}

}  // namespace

void PlayNote(MixBuffer& out, const NoteEvent& note, Rng& rng) {
  switch (note.instrument) {
    case Instrument::WarmPad:
    case Instrument::GlassPad:
      PlayPad(out, note, note.instrument == Instrument::GlassPad);
      break;
    case Instrument::Pluck:
      PlayPluck(out, note, rng);
      break;
    case Instrument::Bell:
    case Instrument::Chime:
      PlayBell(out, note, note.instrument == Instrument::Chime);
      break;
    case Instrument::Square:
    case Instrument::Toy:
    case Instrument::Brass:
      PlayLead(out, note);
      break;
    case Instrument::Bass:
    case Instrument::SynthBass:
      PlayBass(out, note);
      break;
  }
}

}  // namespace synth
