#pragma once

#include <string>
#include <vector>

#include "Drums.h"
#include "Instruments.h"

namespace synth {

// A looping piece written as data: chords one per bar, written lines, and one-bar patterns
// of sixteen steps for the bass, the arpeggio and the drums.
//
// Pattern characters: '.' rest. Bass: 'x' chord bass note, '5' its fifth, 'o' its octave,
// '3' the chord's third, 'w' a walking quarter note (root, chord tones, then a half-step
// approach to the next bar's root). Arpeggio: '0'..'4' the chord tone of that index, rising
// through the octaves. Drums: 'x' hit, 'a' accented hit.
struct DrumPart {
  Drum drum;
  std::string pattern;  // one bar
  std::string fill;     // replaces the pattern on the last bar of each phrase; "" = none
  float gain = 0.3f;
  float pan = 0.0f;
};

struct Song {
  std::string name;
  float bpm = 100.0f;
  int bars = 16;
  int phraseBars = 8;               // fills and crashes mark phrases
  float swing = 0.0f;               // 0 straight; 0.33 delays every off-beat eighth by a third (shuffle)
  std::vector<std::string> chords;  // one per bar, repeated when shorter than `bars`

  Instrument padInstrument = Instrument::WarmPad;
  float padGain = 0.1f;
  int padOctave = 4;  // the octave the chord is voiced around

  Instrument bassInstrument = Instrument::Bass;
  std::string bassPattern;
  float bassGain = 0.3f;

  Instrument arpInstrument = Instrument::Pluck;
  std::string arpPattern;  // "" = no arpeggio
  float arpGain = 0.1f;
  int arpOctave = 4;

  Instrument leadInstrument = Instrument::Bell;
  std::string melody;  // written line over all the bars
  float leadGain = 0.2f;
  float leadPan = 0.1f;
  // A second voice doubling the melody an octave down (0 gain for none).
  Instrument doubleInstrument = Instrument::Bell;
  float doubleGain = 0.0f;

  std::vector<DrumPart> drums;
  bool crashOnPhrase = false;

  float reverbSize = 0.5f;
  float reverbWet = 0.25f;
  std::string mood;  // for the listing the generator prints
};

}  // namespace synth
