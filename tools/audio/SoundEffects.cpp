/*
 * Synthesises the game's short sounds from scratch and returns them as named, mastered mono sample
 * lists. Each effect function creates its own mix buffer, layers glides, filtered noise, notes and
 * drum hits into it at chosen times, and hands it to one shared finishing step, which must come
 * last because it masters the whole mix. The effects that use randomness draw from a single
 * generator passed by reference, so the order in which they are built is part of the result.
 */
#include "SoundEffects.h"

#include <cmath>
#include <numbers>

#include "Drums.h"
#include "Instruments.h"
#include "Master.h"
#include "Notation.h"
#include "Rng.h"
#include "Svf.h"

namespace synth {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kRate = MixBuffer::kSampleRate;

// Turns seconds into a frame count, used both to size buffers and to place sounds inside them.
std::size_t At(float seconds) {
  return MixBuffer::Frames(static_cast<double>(seconds));
}

// The name becomes the stem of the WAV file that the tool writes, so its spelling and case count:
// "upgrade" and "star" are lower case, unlike the rest. The final 1 asks for one channel, matching
// the mono files.
Effect Finish(std::string name, MixBuffer& mix) {
  // Effects are normalised by their peak, to -3 dBFS so that one landing on a loud beat of
  // the music does not clip; the game sets their loudness with the volume it plays them at.
  return {std::move(name), Master::Finish(mix, Master::Settings{0.0f, 0.708f, 0.8f}, 1)};
}

// A sine that glides exponentially from `from` to `to` Hz, with a fast attack and an
// exponential decay: the blips of the interface.
void Blip(MixBuffer& out, float from, float to, float glide, float decay, float length, float gain) {
  float phase = 0.0f;
  for (std::size_t i = 0; i < At(length); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float f = to + (from - to) * std::exp(-t / glide);
    // Phase is summed in cycles, sample by sample, because the frequency moves; computing it as f
    // * t would bend the pitch wrongly during the glide.
    phase += f / kRate;
    // Three factors: a 3 ms linear attack, the decay, and a linear fade over the last 10 ms that
    // brings the sound to zero at `length`, so it does not end in a click.
    const float env =
        std::fmin(1.0f, t / 0.003f) * std::exp(-t / decay) * std::fmin(1.0f, (length - t) / 0.01f);
    out.AddPanned(i, (std::sin(kTwoPi * phase) + 0.2f * std::sin(2.0f * kTwoPi * phase)) * env * gain, 0.0f);
  }
}

// Noise through a band-pass whose centre follows `centre(t)`, shaped by `env(t)`.
template <class Centre, class Env>
void Swish(MixBuffer& out, Rng& rng, float length, Centre&& centre, Env&& env, float q = 1.2f) {
  Svf filter(kRate, 500.0f, q);
  for (std::size_t i = 0; i < At(length); ++i) {
    const float t = static_cast<float>(i) / kRate;
    // Retuning keeps the filter's state, so the sweep is continuous. It also replaces the
    // constructor's 500 Hz before the first sample is processed.
    filter.Set(centre(t), q);
    out.AddPanned(i, filter.Process(rng.Bipolar()).band * env(t), 0.0f);
  }
}

// `at` is converted to a frame, while `seconds` is passed on as a duration in seconds.
void Tone(MixBuffer& out, Rng& rng, Instrument instrument, float at, float seconds, const char* pitch,
          float gain, float bend = 0.0f) {
  PlayNote(
      out,
      NoteEvent{instrument, At(at), seconds, static_cast<float>(Notation::Midi(pitch)), gain, 0.0f, bend},
      rng);
}

Effect Active() {
  MixBuffer m(At(0.16f), false);
  // Rises: after 0.02 s the pitch has covered about 63% of the way, 940 - 320 * 0.37 = 822 Hz.
  Blip(m, 620.0f, 940.0f, 0.02f, 0.045f, 0.16f, 0.5f);
  return Finish("Active", m);
}

Effect UnActive() {
  MixBuffer m(At(0.2f), false);
  Blip(m, 900.0f, 520.0f, 0.035f, 0.06f, 0.2f, 0.5f);
  return Finish("UnActive", m);
}

Effect Buy(Rng& rng) {
  MixBuffer m(At(0.8f), false);
  PlayDrum(m, Drum::Rim, 0, 0.2f, 0.0f, rng);  // the register's "ka"
  Tone(m, rng, Instrument::Chime, 0.03f, 0.1f, "E6", 0.35f);
  Tone(m, rng, Instrument::Chime, 0.1f, 0.3f, "A6", 0.4f);
  Tone(m, rng, Instrument::Bell, 0.1f, 0.3f, "A5", 0.2f);
  return Finish("Buy", m);
}

Effect Upgrade(Rng& rng) {
  MixBuffer m(At(0.75f), false);
  const char* steps[] = {"C5", "E5", "G5", "C6", "E6"};
  // Notes start every 55 ms but last 70 ms, so neighbours overlap slightly; the last starts at
  // 0.22 s, just before the chime and bell at 0.28 s.
  for (int i = 0; i < 5; ++i) Tone(m, rng, Instrument::Square, 0.055f * i, 0.07f, steps[i], 0.22f);
  Tone(m, rng, Instrument::Chime, 0.28f, 0.2f, "C7", 0.12f);
  Tone(m, rng, Instrument::Bell, 0.28f, 0.3f, "G6", 0.15f);
  return Finish("upgrade", m);
}

Effect Whoosh(Rng& rng) {
  MixBuffer m(At(0.55f), false);
  Swish(
      m, rng, 0.55f,
      [](float t) { return 300.0f + 2400.0f * std::sin(std::numbers::pi_v<float> * t / 0.55f); },
      [](float t) {
        // x runs from 0 to 1 over the sound. The squared sine starts and ends at silence, and the
        // falling factor moves the peak a little before the middle, where the level is 0.8.
        const float x = t / 0.55f;
        return std::pow(std::sin(std::numbers::pi_v<float> * x), 2.0f) * (1.0f - 0.4f * x);
      },
      0.9f);
  return Finish("Whoosh", m);
}

Effect Fail(Rng& rng) {
  MixBuffer m(At(1.35f), false);
  PlayDrum(m, Drum::Kick, 0, 0.6f, 0.0f, rng);  // the ball's bump
  const char* falling[] = {"G4", "F#4", "F4"};
  for (int i = 0; i < 3; ++i) Tone(m, rng, Instrument::Brass, 0.08f + 0.2f * i, 0.16f, falling[i], 0.3f);
  // Falls on the next step of the same 0.2 s rhythm: 0.08 + 0.2 * 3 = 0.68.
  Tone(m, rng, Instrument::Brass, 0.68f, 0.5f, "E4", 0.32f, -0.7f);  // the sad slide at the end
  return Finish("Fail", m);
}

Effect Pass(Rng& rng) {
  MixBuffer m(At(1.6f), false);
  const char* rising[] = {"C5", "E5", "G5"};
  for (int i = 0; i < 3; ++i) Tone(m, rng, Instrument::Brass, 0.1f * i, 0.09f, rising[i], 0.28f);
  // The chord's four notes start together at 0.3 s, one step after the last rising note, along
  // with the bell and the crash.
  for (const char* p : {"C5", "E5", "G5", "C6"}) Tone(m, rng, Instrument::Brass, 0.3f, 0.6f, p, 0.16f);
  Tone(m, rng, Instrument::Bell, 0.3f, 0.6f, "C7", 0.1f);
  PlayDrum(m, Drum::Crash, At(0.3f), 0.12f, 0.0f, rng);
  return Finish("Pass", m);
}

Effect Gift(Rng& rng) {
  MixBuffer m(At(0.75f), false);
  Blip(m, 260.0f, 70.0f, 0.02f, 0.05f, 0.12f, 0.6f);  // the box pops
  PlayDrum(m, Drum::Clap, 0, 0.25f, 0.0f, rng);
  const char* sparkle[] = {"C6", "D6", "E6", "G6", "A6", "C7"};
  for (int i = 0; i < 6; ++i) Tone(m, rng, Instrument::Chime, 0.06f + 0.04f * i, 0.05f, sparkle[i], 0.14f);
  return Finish("Gift", m);
}

Effect Fly(Rng& rng) {
  MixBuffer m(At(0.85f), false);
  // The centre climbs tenfold, from 400 to 4000 Hz, by equal ratios in equal times: halfway
  // through it is near 1265 Hz.
  Swish(
      m, rng, 0.85f, [](float t) { return 400.0f * std::pow(10.0f, t / 0.85f); },
      [](float t) { return std::fmin(1.0f, t / 0.15f) * std::exp(-t / 0.35f) * 0.8f; });
  Tone(m, rng, Instrument::Bell, 0.05f, 0.5f, "G5", 0.12f, 12.0f);  // rising with the wind
  return Finish("Fly", m);
}

Effect CollectCoin(Rng& rng) {
  MixBuffer m(At(0.35f), false);
  Tone(m, rng, Instrument::Square, 0.0f, 0.06f, "B5", 0.3f);
  Tone(m, rng, Instrument::Square, 0.065f, 0.2f, "E6", 0.3f);
  return Finish("CollectCoin", m);
}

Effect CollectMoney(Rng& rng) {
  MixBuffer m(At(0.6f), false);
  // Coins landing on a pile: inharmonic clinks at uneven moments and pitches.
  const float times[] = {0.0f, 0.045f, 0.11f, 0.16f, 0.23f};
  const char* pitches[] = {"A6", "D7", "F#6", "C7", "E7"};
  // Each clink is quieter than the one before, with gains from 0.2 down to 0.12.
  for (int i = 0; i < 5; ++i) Tone(m, rng, Instrument::Chime, times[i], 0.03f, pitches[i], 0.2f - 0.02f * i);
  PlayDrum(m, Drum::ClosedHat, 0, 0.15f, 0.0f, rng);
  return Finish("CollectMoney", m);
}

Effect Star(Rng& rng) {
  MixBuffer m(At(0.7f), false);
  Tone(m, rng, Instrument::Chime, 0.0f, 0.2f, "E6", 0.25f);
  Tone(m, rng, Instrument::Bell, 0.06f, 0.3f, "B6", 0.2f);
  // A shimmer: the pair trembles as it fades.
  for (std::size_t i = 0; i < m.frames(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    // The gain swings between 1 and 0.65 fourteen times a second; the last factor brings that
    // depth in over the first 0.15 s, so the opening note starts unshaken. It scales the finished
    // mix in place, so both notes must already be in the buffer.
    const float tremble =
        1.0f - 0.35f * (0.5f + 0.5f * std::sin(kTwoPi * 14.0f * t)) * std::fmin(1.0f, t / 0.15f);
    m.left()[i] *= tremble;
    m.right()[i] *= tremble;
  }
  return Finish("star", m);
}

}  // namespace

std::vector<Effect> SoundEffects::All() {
  // The fixed seed makes each run repeat the same sounds. A braced list is evaluated left to
  // right, so reordering the effects, or changing how many numbers one draws (a longer Whoosh
  // draws more), alters the randomness of those after it.
  Rng rng(0x5EED5u);
  return {Active(),  UnActive(), Buy(rng), Upgrade(rng),     Whoosh(rng),       Fail(rng),
          Pass(rng), Gift(rng),  Fly(rng), CollectCoin(rng), CollectMoney(rng), Star(rng)};
}

}  // namespace synth
