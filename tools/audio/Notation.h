#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace synth {

// Pitches and chords written as text: "C4" is middle C (MIDI 60), "F#5", "Bb3"; chords are
// a root and a quality ("Am", "Cmaj7", "G7", "Dm7", "Csus4"), optionally over a bass note
// ("G/B").
struct Chord {
  int root = 0;                // pitch class, 0 = C
  int bass = 0;                // pitch class of the bass note
  std::vector<int> intervals;  // semitones above the root, ascending
};

// One note of a written line: a pitch (or a rest) and a length in sixteenth notes.
struct WrittenNote {
  int midi = -1;  // -1 is a rest
  int steps = 0;
};

class Notation {
 public:
  static int Midi(std::string_view name);  // aborts with a message on a malformed name
  static Chord ParseChord(std::string_view symbol);
  // "E5:4 D5:2 r:2" -> notes; the lengths are sixteenth-note steps.
  static std::vector<WrittenNote> ParseLine(std::string_view text);
  static float Frequency(float midi);
};

}  // namespace synth
