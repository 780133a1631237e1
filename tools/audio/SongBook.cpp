/*
 * Builds six looping songs as plain data: a function per song starts from the defaults of Song,
 * overwrites what differs and returns it, and SongBook::All collects them. Nothing is checked
 * here; SongRenderer reads the strings later. It exits with code 2 when a drum pattern in use is
 * not sixteen characters long or the melody's steps do not add up to bars times sixteen, whereas a
 * bass or arpeggio pattern of another length is silently left out. The chord list simply repeats
 * if it is shorter than the song.
 */
#include "SongBook.h"

namespace synth {

namespace {

// Title screen: warm and inviting, a gentle pop groove in C major.
Song Main() {
  Song s;
  s.name = "Main";
  s.mood = "warm and inviting: celesta tune over a plucked arpeggio, C major, 96 BPM";
  // A step lasts 15 / 96 = 0.15625 s, so a bar takes 2.5 s and the song loops after 40 s.
  s.bpm = 96;
  s.bars = 16;
  s.chords = {"C", "G/B", "Am", "F", "C", "G", "F", "G", "Am", "F", "C", "G", "Am", "F", "Dm7", "G"};
  s.padGain = 0.09f;
  s.bassPattern = "x.......x.....o.";
  s.bassGain = 0.32f;
  s.arpInstrument = Instrument::Pluck;
  // An index past the chord's last tone starts again an octave higher: on the triad C, '3' is C5
  // (72), while on the four-tone Dm7 it is the seventh, also C5.
  s.arpPattern = "0.1.2.1.3.2.1.2.";
  s.arpGain = 0.09f;
  s.leadInstrument = Instrument::Bell;
  s.leadGain = 0.2f;
  // One line of text per bar, sixteen steps in each: the first is 4 + 4 + 2 + 2 + 4. The literals
  // are joined into one string, so the space at the end of a line keeps its last note apart from
  // the next line's first.
  s.melody =
      "E5:4 G5:4 E5:2 D5:2 C5:4 "
      "D5:4 B4:4 D5:4 G5:4 "
      "C5:6 E5:2 A5:4 G5:4 "
      "F5:6 E5:2 C5:8 "
      "E5:4 G5:4 C6:4 B5:2 A5:2 "
      "G5:8 D5:4 B4:4 "
      "A5:4 G5:4 F5:4 E5:2 D5:2 "
      "D5:12 r:4 "
      "A5:4 G5:2 E5:2 C5:4 E5:4 "
      "F5:4 A5:4 C6:4 A5:4 "
      "G5:6 E5:2 C5:4 E5:4 "
      "D5:8 B4:4 D5:4 "
      "C5:4 E5:4 A5:6 G5:2 "
      "F5:4 A5:4 G5:4 F5:4 "
      "F5:4 E5:4 D5:4 F5:4 "
      "G5:4 F5:2 E5:2 D5:8";
  // The fills sound in bars 8 and 16, the last of each eight-bar phrase; the hat's empty fill
  // leaves its pattern running there.
  s.drums = {{Drum::Kick, "x.......x.......", "x.......x...x...", 0.45f, 0.0f},
             {Drum::Rim, "....x.......x...", "....x.......x.xx", 0.16f, 0.15f},
             {Drum::ClosedHat, "..x...x...x...x.", "", 0.07f, -0.25f}};
  s.reverbSize = 0.55f;
  s.reverbWet = 0.3f;
  return s;
}

// Maps 1-2: a sunny meadow, cheerful and bouncy in G major.
Song Map1() {
  Song s;
  s.name = "Map1";
  s.mood = "sunny and bouncy: plucked lead, octave bass, hand claps, G major, 120 BPM";
  s.bpm = 120;
  s.bars = 16;
  s.chords = {"G", "C", "D", "G", "Em", "C", "Am7", "D", "G", "C", "D", "Em", "C", "D", "G", "D"};
  s.padGain = 0.07f;
  s.bassPattern = "x.o.x.o.x.o.5.o.";
  s.bassGain = 0.28f;
  s.leadInstrument = Instrument::Pluck;
  s.leadGain = 0.26f;
  s.doubleInstrument = Instrument::Bell;
  s.doubleGain = 0.06f;
  s.melody =
      "B4:2 D5:2 G5:2 D5:2 B4:2 D5:2 G5:4 "
      "E5:2 G5:2 C6:2 G5:2 E5:2 G5:2 C6:4 "
      "F#5:2 A5:2 D6:4 C6:2 B5:2 A5:4 "
      "G5:4 D5:4 B4:4 r:4 "
      "E5:2 G5:2 B5:4 A5:2 G5:2 E5:4 "
      "C5:2 E5:2 G5:4 F#5:2 E5:2 C5:4 "
      "A4:2 C5:2 E5:2 G5:2 A5:4 G5:4 "
      "F#5:8 r:4 D5:2 E5:2 "
      "D5:4 G5:4 B5:4 A5:2 G5:2 "
      "E5:4 G5:4 C6:6 B5:2 "
      "A5:4 F#5:4 D5:4 E5:2 F#5:2 "
      "G5:4 E5:4 B4:8 "
      "C5:2 E5:2 G5:2 C6:2 B5:2 G5:2 E5:4 "
      "D5:2 F#5:2 A5:2 D6:2 C6:2 A5:2 F#5:4 "
      "G5:4 B5:4 D6:4 B5:4 "
      "A5:4 F#5:2 E5:2 D5:8";
  // The hat takes the even steps and the shaker the odd ones, panned to opposite sides, so
  // together they make an unbroken run of sixteenths.
  s.drums = {{Drum::Kick, "x.......x.x.....", "x.......x.x.x.x.", 0.45f, 0.0f},
             {Drum::Clap, "....x.......x...", "....x.......x.xx", 0.2f, 0.1f},
             {Drum::ClosedHat, "x.x.x.x.x.x.x.x.", "", 0.06f, -0.3f},
             {Drum::Shaker, ".x.x.x.x.x.x.x.x", "", 0.03f, 0.35f}};
  s.reverbSize = 0.4f;
  s.reverbWet = 0.2f;
  return s;
}

// Maps 3-4: floating among clouds, calm and dreamy in F major.
Song Map2() {
  Song s;
  s.name = "Map2";
  s.mood = "calm and dreamy: glass pad, slow bell arpeggio, sparse tune, F major, 76 BPM";
  s.bpm = 76;
  s.bars = 8;
  s.phraseBars = 4;
  s.chords = {"Fmaj7", "Am7", "Bbmaj7", "C", "Dm7", "Am7", "Bbmaj7", "Csus4"};
  s.padInstrument = Instrument::GlassPad;
  s.padGain = 0.14f;
  s.bassPattern = "x.......5.......";
  s.bassGain = 0.24f;
  s.arpInstrument = Instrument::Bell;
  s.arpPattern = "0...1...2...3...";
  s.arpGain = 0.07f;
  s.arpOctave = 5;
  s.leadInstrument = Instrument::Chime;
  s.leadGain = 0.13f;
  s.leadPan = -0.15f;
  s.doubleInstrument = Instrument::Bell;
  s.doubleGain = 0.07f;
  s.melody =
      "C6:6 A5:2 G5:4 E5:4 "
      "E5:8 G5:4 A5:4 "
      "D6:6 C6:2 A5:4 F5:4 "
      "G5:12 r:4 "
      "F5:6 A5:2 C6:4 D6:4 "
      "C6:6 A5:2 E5:8 "
      "F5:4 A5:4 D6:4 C6:4 "
      "F5:8 E5:8";
  s.drums = {{Drum::Kick, "x...............", "", 0.25f, 0.0f},
             {Drum::Shaker, "..x...x...x...x.", "", 0.035f, 0.3f}};
  // 0.7 + 0.28 * 0.85 gives a comb feedback of about 0.94, against 0.84 for the default size, so
  // the tail lasts much longer.
  s.reverbSize = 0.85f;
  s.reverbWet = 0.5f;
  return s;
}

// Maps 5-6: a canyon run, adventurous and driving in A minor.
Song Map3() {
  Song s;
  s.name = "Map3";
  s.mood = "adventurous and driving: square lead, synth bass in eighths, four on the floor, A minor, 132 BPM";
  s.bpm = 132;
  s.bars = 16;
  s.chords = {"Am", "F", "C", "G", "Am", "F", "G", "E", "Am", "F", "C", "G", "Dm", "F", "E", "E"};
  s.padGain = 0.08f;
  s.bassInstrument = Instrument::SynthBass;
  s.bassPattern = "x.xox.x.x.xox.5.";
  s.bassGain = 0.3f;
  s.arpInstrument = Instrument::Pluck;
  s.arpPattern = "0.2.0.2.1.3.1.3.";
  s.arpGain = 0.06f;
  s.leadInstrument = Instrument::Square;
  s.leadGain = 0.13f;
  s.melody =
      "A4:2 C5:2 E5:2 A5:4 G5:2 E5:4 "
      "F5:2 E5:2 C5:4 A4:4 C5:4 "
      "E5:2 G5:2 C6:4 B5:2 G5:2 E5:4 "
      "D5:4 G5:4 B5:4 D6:4 "
      "C6:4 B5:2 A5:2 E5:4 A5:4 "
      "A5:4 G5:2 F5:2 C5:4 F5:4 "
      "G5:4 F5:2 E5:2 D5:4 B4:4 "
      "G#5:8 E5:4 B4:4 "
      "E5:2 E5:2 A5:4 C6:2 B5:2 A5:4 "
      "C6:4 A5:4 F5:4 A5:4 "
      "G5:2 G5:2 C6:4 E6:4 D6:4 "
      "B5:4 G5:4 D5:4 G5:4 "
      "F5:4 A5:4 D6:4 C6:2 A5:2 "
      "C6:4 A5:2 F5:2 A5:4 C6:4 "
      "B5:4 G#5:4 E5:4 B4:4 "
      "E5:6 D5:2 C5:4 B4:4";
  // The open hat fills exactly the steps 3, 7, 11 and 15 that the closed hat leaves empty, so a
  // change to one pattern calls for a change to the other. In the snare's fill, 'a' plays 1.35
  // times as loud as 'x'.
  s.drums = {{Drum::Kick, "x...x...x...x...", "x...x...x.x.x...", 0.45f, 0.0f},
             {Drum::Snare, "....x.......x...", "....x...x.x.xaxa", 0.22f, 0.05f},
             {Drum::ClosedHat, "xxx.xxx.xxx.xxx.", "", 0.045f, -0.3f},
             {Drum::OpenHat, "...x...x...x...x", "", 0.04f, 0.3f}};
  // With phrases of eight bars the crash falls on bars 1 and 9, straight after the fills in bars
  // 16 and 8.
  s.crashOnPhrase = true;
  s.reverbSize = 0.45f;
  s.reverbWet = 0.18f;
  return s;
}

// Maps 7-8: toy town, playful and jazzy: a shuffled twelve-bar blues in D.
Song Map4() {
  Song s;
  s.name = "Map4";
  s.mood = "playful and jazzy: toy lead, walking bass, shuffle, twelve-bar blues in D, 112 BPM";
  s.bpm = 112;
  s.bars = 12;
  s.phraseBars = 4;
  // Steps 2, 6, 10 and 14 start 0.33 * 2 = 0.66 of a step late, about 88 ms at this tempo.
  s.swing = 0.33f;
  s.chords = {"D7", "G7", "D7", "D7", "G7", "G7", "D7", "D7", "A7", "G7", "D7", "A7"};
  s.padGain = 0.06f;
  // 'w' belongs on steps 0, 4, 8 and 12: the renderer picks the walking tone from the step divided
  // by four, so a second 'w' in the same beat would repeat it.
  s.bassPattern = "w...w...w...w...";
  s.bassGain = 0.34f;
  s.leadInstrument = Instrument::Toy;
  s.leadGain = 0.2f;
  s.doubleInstrument = Instrument::Pluck;
  s.doubleGain = 0.1f;
  // Over D7, F5 moves up to F#5, the blues' minor third resolving to the major one; over G7 the
  // same F5 is the chord's seventh.
  s.melody =
      "D5:2 F5:2 F#5:2 A5:4 r:2 A5:2 F#5:2 "
      "G5:2 B5:2 D6:4 C6:2 B5:2 G5:4 "
      "D6:4 C6:2 A5:2 F#5:2 A5:2 D5:4 "
      "F5:2 F#5:2 A5:2 C6:2 D6:6 r:2 "
      "B5:2 D6:2 F6:2 D6:2 B5:4 G5:4 "
      "F5:2 G5:2 B5:2 D6:2 C6:4 B5:4 "
      "A5:2 F#5:2 D5:4 F5:2 F#5:2 A5:4 "
      "D6:8 r:4 C6:2 A5:2 "
      "E5:2 G5:2 A5:2 C#6:2 E6:4 C#6:4 "
      "D6:4 B5:2 G5:2 F5:4 D5:4 "
      "F#5:2 A5:2 D6:2 A5:2 F#5:2 D5:2 F5:2 F#5:2 "
      "E5:4 G5:4 C#5:4 A4:4";
  s.drums = {{Drum::Kick, "x.......x.......", "x.......x...x...", 0.4f, 0.0f},
             {Drum::Rim, "....x.......x...", "....x.......x.xx", 0.15f, 0.1f},
             {Drum::ClosedHat, "x.x.x.x.x.x.x.x.", "", 0.07f, -0.3f}};
  s.reverbSize = 0.5f;
  s.reverbWet = 0.22f;
  return s;
}

// Maps 9-10: the starlit finale, triumphant and soaring in D major.
Song Map5() {
  Song s;
  s.name = "Map5";
  s.mood =
      "triumphant and soaring: brass lead over a canon progression, bell arpeggio, big drums, D major, 144 "
      "BPM";
  s.bpm = 144;
  s.bars = 16;
  // The second half repeats the first four chords, then turns to G, A, D, A, so that the final A
  // pulls back to the opening D.
  s.chords = {"D", "A", "Bm", "F#m", "G", "D", "G", "A", "D", "A", "Bm", "F#m", "G", "A", "D", "A"};
  s.padGain = 0.1f;
  s.bassPattern = "x.x.x.x.o.x.x.5.";
  s.bassGain = 0.3f;
  s.arpInstrument = Instrument::Bell;
  s.arpPattern = "0.1.2.3.2.1.2.3.";
  s.arpGain = 0.06f;
  s.arpOctave = 5;
  s.leadInstrument = Instrument::Brass;
  s.leadGain = 0.17f;
  s.doubleInstrument = Instrument::Square;
  s.doubleGain = 0.05f;
  s.melody =
      "F#5:4 A5:4 D6:6 C#6:2 "
      "C#6:4 A5:4 E5:4 A5:4 "
      "B5:4 D6:4 F#6:6 E6:2 "
      "C#6:8 A5:4 F#5:4 "
      "G5:4 B5:4 D6:4 B5:4 "
      "A5:4 F#5:4 D5:4 F#5:4 "
      "G5:4 A5:4 B5:4 D6:4 "
      "C#6:6 B5:2 A5:8 "
      "D6:6 E6:2 F#6:4 D6:4 "
      "E6:6 D6:2 C#6:4 A5:4 "
      "D6:4 C#6:2 B5:2 F#5:4 B5:4 "
      "C#6:4 B5:2 A5:2 F#5:8 "
      "B5:4 D6:4 G6:4 F#6:2 E6:2 "
      "E6:4 C#6:4 A5:4 E6:4 "
      "F#6:8 D6:8 "
      "E6:4 C#6:4 A5:4 E5:4";
  s.drums = {{Drum::Kick, "x.....x.x.......", "x.....x.x...x.x.", 0.5f, 0.0f},
             {Drum::Snare, "....x.......x...", "....x...x.x.xaxa", 0.24f, 0.05f},
             {Drum::ClosedHat, "x.x.x.x.x.x.x.x.", "", 0.06f, -0.3f}};
  s.crashOnPhrase = true;
  s.reverbSize = 0.6f;
  s.reverbWet = 0.25f;
  return s;
}

}  // namespace

// Each call builds the songs anew and returns them by value, so a caller may change its copies.
// The title track comes first, then the maps in order.
std::vector<Song> SongBook::All() {
  return {Main(), Map1(), Map2(), Map3(), Map4(), Map5()};
}

}  // namespace synth
