#pragma once

#include <cstddef>

#include "MixBuffer.h"
#include "Rng.h"

namespace synth {

// The pitched voices the music and the effects are played on.
enum class Instrument {
  WarmPad,   // three detuned saws, low-passed, slow swell: the chords
  GlassPad,  // soft sines and a fifth, slow swell: dreamy chords
  Pluck,     // plucked string (Karplus-Strong): arpeggios, bouncy leads
  Bell,      // FM bell, harmonic: celesta-like leads and arpeggios
  Chime,     // FM bell, brighter and inharmonic: sparkles
  Square,    // square lead with delayed vibrato
  Toy,       // narrow pulse, short and dry: playful leads
  Brass,     // saw lead with a filter swell: fanfares
  Bass,      // round sine bass with a little grit
  SynthBass  // filtered saw bass for driving lines
};

// One note played into `out`, starting at `start` and held for `seconds` (its release rings
// on after). `gain` is the note's peak before mixing, `pan` -1 left to 1 right; `bend` is
// the pitch change in semitones over the held time (0 for none).
struct NoteEvent {
  Instrument instrument = Instrument::Bell;
  std::size_t start = 0;
  float seconds = 0.25f;
  float midi = 60.0f;
  float gain = 0.2f;
  float pan = 0.0f;
  float bend = 0.0f;
};

void PlayNote(MixBuffer& out, const NoteEvent& note, Rng& rng);

}  // namespace synth
