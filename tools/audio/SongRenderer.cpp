/*
 * Renders a Song into finished stereo samples. The constructor parses the chords, one per bar;
 * Render then plays pad, bass, arpeggio and drums bar by bar and the melody in one go, each into
 * its own stem, sums the stems into a dry mix and a reverb send, and passes the result to Master.
 * The stems loop at the song's length, so tails wrap to the start. Plucks and drums share one
 * generator, so changing the order or number of these changes the noise of those played later.
 */
#include "SongRenderer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <tuple>

#include "Master.h"
#include "Notation.h"
#include "Reverb.h"

namespace synth {

namespace {

constexpr int kStepsPerBar = 16;
// Note sizes its scratch buffer by this and drops what lies beyond. The bell comes closest: at
// most 0.2 + 1.35 = 1.55 s.
constexpr float kLongestTail = 2.0f;  // seconds any voice rings on after its note ends
// How much of each part feeds the room.
constexpr float kPadSend = 0.6f, kArpSend = 0.7f, kLeadSend = 0.6f, kDrumSend = 0.12f;

// One playing of a song: every part played into a stem of its own, then the stems mixed.
class SongPerformance {
 public:
  // Members are set up in declaration order, so `frames_` must stay declared before the stems.
  // `song.chords` must not be empty, as its size is the divisor below.
  SongPerformance(const Song& song, std::uint64_t seed)
      : song_(song),
        step_(SongRenderer::StepSeconds(song)),
        frames_(MixBuffer::Frames(SongRenderer::LengthSeconds(song))),
        rng_(seed),
        pad_(frames_, true),
        bass_(frames_, true),
        arp_(frames_, true),
        lead_(frames_, true),
        drums_(frames_, true) {
    for (int bar = 0; bar < song.bars; ++bar) {
      chords_.push_back(
          Notation::ParseChord(song.chords[static_cast<std::size_t>(bar) % song.chords.size()]));
    }
  }

  std::vector<float> Render() {
    for (int bar = 0; bar < song_.bars; ++bar) {
      Pad(bar);
      Bass(bar);
      Arp(bar);
      Drums(bar);
    }
    Lead();
    MixBuffer mix(frames_, true);
    MixBuffer send(frames_, true);
    Sum(pad_, mix, send, kPadSend);
    Sum(bass_, mix, send, 0.0f);
    Sum(arp_, mix, send, kArpSend);
    Sum(lead_, mix, send, kLeadSend);
    Sum(drums_, mix, send, kDrumSend);
    Reverb(song_.reverbSize, 0.35f).Apply(send, mix, song_.reverbWet);
    // About -20 dBFS of loudness with peaks kept under -3 dBFS: room for the effects on top.
    return Master::Finish(mix, Master::Settings{0.1f, 0.708f, 0.6f}, 2);
  }

 private:
  // The frame a step starts on; off-beat eighths are pushed late by the swing.
  std::size_t FrameOf(int step) const {
    double at = step;
    // A beat is four steps and step 2 its off-beat eighth: swing 0.33 moves it to 2.66, two thirds
    // through the beat. The position is counted from the song's start, so rounding errors do not
    // add up.
    if (step % 4 == 2) at += static_cast<double>(song_.swing) * 2.0;
    return static_cast<std::size_t>(std::lround(at * step_ * MixBuffer::kSampleRate));
  }
  // Wraps, so the bar after the last is the first, as when the loop repeats.
  const Chord& ChordAt(int bar) const { return chords_[static_cast<std::size_t>(bar) % chords_.size()]; }

  // Steps from `i` to the next sounding step of a one-bar pattern, at most to the bar's end.
  static int Gap(const std::string& pattern, int i) {
    int n = 1;
    while (i + n < kStepsPerBar && pattern[static_cast<std::size_t>(i + n)] == '.') ++n;
    return n;
  }

  void Note(MixBuffer& out, Instrument instrument, int step, float steps, float midi, float gain, float pan) {
    const NoteEvent note{instrument, FrameOf(step), static_cast<float>(static_cast<double>(steps) * step_),
                         midi,       gain,          pan,
                         0.0f};
    if (instrument == Instrument::Pluck) {
      PlayNote(out, note, rng_);  // every pluck is picked afresh from noise
      return;
    }
    // The other voices are pure functions of the note, and a loop repeats its notes a lot:
    // each distinct note is rendered once and copied to every place it is played.
    const auto key = std::make_tuple(instrument, note.seconds, midi, gain, pan);
    // The start is left out of the key because the copy is made at frame 0, and the bend because
    // it is 0 for every note here.
    auto it = rendered_.find(key);
    if (it == rendered_.end()) {
      NoteEvent atZero = note;
      atZero.start = 0;
      // Not looping, so the tail stays in line behind the note; the copy below wraps it into the
      // stem.
      MixBuffer once(MixBuffer::Frames(static_cast<double>(note.seconds + kLongestTail)), false);
      PlayNote(once, atZero, rng_);
      std::size_t used = once.frames();
      while (used > 0 && once.left()[used - 1] == 0.0f && once.right()[used - 1] == 0.0f) --used;
      once.left().resize(used);
      once.right().resize(used);
      it = rendered_.emplace(key, std::move(once)).first;
    }
    const MixBuffer& samples = it->second;
    for (std::size_t i = 0; i < samples.left().size(); ++i) {
      out.Add(note.start + i, samples.left()[i], samples.right()[i]);
    }
  }

  void Pad(int bar) {
    if (song_.padGain <= 0.0f) return;
    const Chord& c = ChordAt(bar);
    // Octave 4 gives centre 67 and a window of 61 to 72: A minor's A, C and E become 69, 72 and
    // 64.
    const int centre = 12 * (song_.padOctave + 1) + 7;
    int i = 0;
    for (int interval : c.intervals) {
      // Each tone in the octave nearest the centre: close voicing that moves little.
      int midi = 12 * (song_.padOctave + 1) + (c.root + interval) % 12;
      while (midi < centre - 6) midi += 12;
      while (midi >= centre + 6) midi -= 12;
      const float pan = (i++ % 2 == 0 ? -0.3f : 0.3f);
      Note(pad_, song_.padInstrument, bar * kStepsPerBar, kStepsPerBar * 0.98f, static_cast<float>(midi),
           song_.padGain, pan);
    }
  }

  static int BassMidi(int pitchClass) {
    int midi = 36 + pitchClass;
    if (midi < 40) midi += 12;  // E2 up to D#3
    return midi;
  }

  void Bass(int bar) {
    const std::string& p = song_.bassPattern;
    if (p.size() != kStepsPerBar) return;
    const Chord& c = ChordAt(bar);
    const int root = BassMidi(c.bass);
    for (int i = 0; i < kStepsPerBar; ++i) {
      const char ch = p[static_cast<std::size_t>(i)];
      if (ch == '.') continue;
      int midi = root;
      // The fifth and third count from the chord's root, not its bass: over G/B an 'x' plays B at
      // 47 and a '5' plays D at 50.
      if (ch == '5') midi = BassMidi(c.root) + 7;
      if (ch == 'o') midi = root + 12;
      if (ch == '3') midi = BassMidi(c.root) + c.intervals[1];
      if (ch == 'w') midi = Walk(bar, i / 4, c);
      Note(bass_, song_.bassInstrument, bar * kStepsPerBar + i, Gap(p, i) * 0.85f, static_cast<float>(midi),
           song_.bassGain, 0.0f);
    }
  }

  int Walk(int bar, int quarter, const Chord& c) const {
    const int root = BassMidi(c.root);
    switch (quarter) {
      case 0:
        return root;
      case 1:
        // Even bars walk root, third, fifth; odd bars root, fifth, then the fourth chord tone, or
        // the sixth (9) when there are only three.
        return root + (bar % 2 == 0 ? c.intervals[1] : c.intervals[2]);
      case 2:
        return root + (bar % 2 == 0 ? c.intervals[2] : (c.intervals.size() > 3 ? c.intervals[3] : 9));
      default: {
        const int next = BassMidi(ChordAt(bar + 1).root);
        // From F (41) to C (48) it plays 47; from C to F, 40 would lie under the present root, so
        // it plays 42.
        return next - 1 >= root ? next - 1 : next + 1;  // a half step into the next root
      }
    }
  }

  void Arp(int bar) {
    const std::string& p = song_.arpPattern;
    if (p.size() != kStepsPerBar) return;
    const Chord& c = ChordAt(bar);
    const int n = static_cast<int>(c.intervals.size());
    for (int i = 0; i < kStepsPerBar; ++i) {
      const char ch = p[static_cast<std::size_t>(i)];
      if (ch < '0' || ch > '9') continue;
      // The digit counts chord tones and carries on an octave up: in a triad '4' is 4 % 3 = 1, the
      // third, plus 12 semitones.
      const int k = ch - '0';
      const int midi =
          12 * (song_.arpOctave + 1) + c.root + c.intervals[static_cast<std::size_t>(k % n)] + 12 * (k / n);
      const float pan = (i % 4 < 2) ? -0.35f : 0.35f;
      Note(arp_, song_.arpInstrument, bar * kStepsPerBar + i, static_cast<float>(Gap(p, i)),
           static_cast<float>(midi), song_.arpGain * (i % 4 == 0 ? 1.0f : 0.8f), pan);
    }
  }

  void Drums(int bar) {
    // With 8-bar phrases the fills fall on bars 7 and 15 and any crashes on 0 and 8, counting from
    // 0.
    const bool lastOfPhrase = bar % song_.phraseBars == song_.phraseBars - 1;
    if (song_.crashOnPhrase && bar % song_.phraseBars == 0) {
      PlayDrum(drums_, Drum::Crash, FrameOf(bar * kStepsPerBar), 0.18f, 0.2f, rng_);
    }
    for (const DrumPart& part : song_.drums) {
      const std::string& p = lastOfPhrase && !part.fill.empty() ? part.fill : part.pattern;
      if (p.size() != kStepsPerBar) {
        std::fprintf(stderr, "synth: %s: a drum pattern must have 16 steps\n", song_.name.c_str());
        std::exit(2);
      }
      for (int i = 0; i < kStepsPerBar; ++i) {
        const char ch = p[static_cast<std::size_t>(i)];
        if (ch == '.') continue;
        // A little life in the dynamics, the same on every render.
        const float human = 0.92f + 0.16f * rng_.Unit();
        // The random factor stays between 0.92 and 1.08; it is drawn per sounding step, so editing
        // a pattern shifts the later draws.
        const float accent = ch == 'a' ? 1.35f : 1.0f;
        PlayDrum(drums_, part.drum, FrameOf(bar * kStepsPerBar + i), part.gain * human * accent, part.pan,
                 rng_);
      }
    }
  }

  void Lead() {
    const auto line = Notation::ParseLine(song_.melody);
    int total = 0;
    for (const auto& n : line) total += n.steps;
    // Rests count too, so 16 bars need exactly 256 steps; otherwise the melody would run past the
    // loop or leave its end bare.
    if (line.empty() || total != song_.bars * kStepsPerBar) {
      std::fprintf(stderr, "synth: %s: the melody has %d steps, the song %d\n", song_.name.c_str(), total,
                   song_.bars * kStepsPerBar);
      std::exit(2);
    }
    int step = 0;
    for (const auto& n : line) {
      if (n.midi >= 0) {
        const float held = n.steps * 0.9f;
        Note(lead_, song_.leadInstrument, step, held, static_cast<float>(n.midi), song_.leadGain,
             song_.leadPan);
        if (song_.doubleGain > 0.0f) {
          Note(lead_, song_.doubleInstrument, step, held, static_cast<float>(n.midi - 12), song_.doubleGain,
               -song_.leadPan);
        }
      }
      step += n.steps;
    }
  }

  static void Sum(const MixBuffer& part, MixBuffer& mix, MixBuffer& send, float sendLevel) {
    for (std::size_t i = 0; i < part.frames(); ++i) {
      mix.Add(i, part.left()[i], part.right()[i]);
      if (sendLevel > 0.0f) send.Add(i, part.left()[i] * sendLevel, part.right()[i] * sendLevel);
    }
  }

  const Song& song_;
  double step_;
  std::size_t frames_;
  Rng rng_;
  std::vector<Chord> chords_;
  MixBuffer pad_, bass_, arp_, lead_, drums_;
  std::map<std::tuple<Instrument, float, float, float, float>, MixBuffer> rendered_;
};

}  // namespace

// Each call needs a fresh performance: its stems keep what was added to them, and its generator
// must start from `seed` for the same song to give the same samples.
std::vector<float> SongRenderer::Render(const Song& song, std::uint64_t seed) {
  return SongPerformance(song, seed).Render();
}

}  // namespace synth
