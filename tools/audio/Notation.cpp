/*
 * Reads the written music: note names, chord symbols and lines of notes with lengths, and turns
 * note numbers into frequencies. The parsers share one pitch reader that moves a position along
 * the text. Bad input that they detect ends the program, so they return no error value.
 */
#include "Notation.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace synth {

namespace {

[[noreturn]] void Malformed(std::string_view what, std::string_view text) {
  std::fprintf(stderr, "synth: malformed %.*s \"%.*s\"\n", static_cast<int>(what.size()), what.data(),
               static_cast<int>(text.size()), text.data());
  std::exit(2);
}

// Reads a letter and an optional accidental, advancing `pos`; returns the letter's pitch
// class plus the accidental, not wrapped (B# is 12, Cb is -1), so octaves stay with letters.
int Pitch(std::string_view text, std::size_t& pos) {
  static constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (pos >= text.size() || text[pos] < 'A' || text[pos] > 'G') Malformed("pitch", text);
  // The table starts at A, so its order differs from the pitch order, which starts at C.
  int pitch = kLetters[text[pos++] - 'A'];
  if (pos < text.size() && (text[pos] == '#' || text[pos] == 'b')) pitch += text[pos++] == '#' ? 1 : -1;
  return pitch;
}

int PitchClass(std::string_view text, std::size_t& pos) {
  // The added 12 keeps the remainder from going negative: Cb is -1 and becomes 11, B# is 12 and
  // becomes 0.
  return (Pitch(text, pos) + 12) % 12;
}

}  // namespace

int Notation::Midi(std::string_view name) {
  std::size_t pos = 0;
  const int pitch = Pitch(name, pos);
  if (pos >= name.size()) Malformed("pitch", name);
  const int octave = std::atoi(std::string(name.substr(pos)).c_str());
  // A4 gives 5 * 12 + 9 = 69. Cb4 gives 60 - 1 = 59, the same key as B3, because the pitch was not
  // wrapped.
  return (octave + 1) * 12 + pitch;
}

Chord Notation::ParseChord(std::string_view symbol) {
  Chord chord;
  std::size_t pos = 0;
  chord.root = PitchClass(symbol, pos);
  chord.bass = chord.root;
  std::string_view rest = symbol.substr(pos);
  // The bass is cut off before the chord type is compared: Am7/G leaves "m7", with root 9 and bass
  // 7.
  if (const auto slash = rest.find('/'); slash != std::string_view::npos) {
    std::size_t bassPos = 0;
    chord.bass = PitchClass(rest.substr(slash + 1), bassPos);
    rest = rest.substr(0, slash);
  }
  if (rest.empty())
    chord.intervals = {0, 4, 7};
  else if (rest == "m")
    chord.intervals = {0, 3, 7};
  else if (rest == "7")
    chord.intervals = {0, 4, 7, 10};
  else if (rest == "maj7")
    chord.intervals = {0, 4, 7, 11};
  else if (rest == "m7")
    chord.intervals = {0, 3, 7, 10};
  else if (rest == "sus4")
    chord.intervals = {0, 5, 7};
  else if (rest == "sus2")
    chord.intervals = {0, 2, 7};
  else if (rest == "add9")
    chord.intervals = {0, 4, 7, 14};
  else if (rest == "6")
    chord.intervals = {0, 4, 7, 9};
  else
    Malformed("chord", symbol);
  return chord;
}

std::vector<WrittenNote> Notation::ParseLine(std::string_view text) {
  std::vector<WrittenNote> notes;
  std::istringstream in{std::string(text)};
  std::string token;
  while (in >> token) {
    const auto colon = token.find(':');
    if (colon == std::string::npos) Malformed("note", token);
    WrittenNote note;
    const std::string pitch = token.substr(0, colon);
    // A rest is written r and stored as -1.
    note.midi = pitch == "r" ? -1 : Midi(pitch);
    note.steps = std::atoi(token.c_str() + colon + 1);
    // The conversion gives 0 when no number follows the colon, so this also catches a missing
    // length.
    if (note.steps <= 0) Malformed("note length", token);
    notes.push_back(note);
  }
  return notes;
}

float Notation::Frequency(float midi) {
  // Fractions are allowed, which glides and detuning need; 69 is 440 Hz and 81 is 880 Hz.
  return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f);
}

}  // namespace synth
