// Writes the game's manual page, inkroll(6), in roff. Its OPTIONS section is made from the
// same option table as `inkroll --help` (src/app/OptionTable.cpp), so the two never differ.
// Run by the build (cmake/InkrollManual.cmake).
//   inkroll_manual VERSION DATE OUTPUT.6      DATE as YYYY-MM-DD
#include "app/OptionTable.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

namespace {

// Text as roff shows it literally: a backslash doubled, a minus written as \- (a hyphen
// would be set as one and break copying an option out of the page), and a line that would
// begin with a control character guarded.
std::string Roff(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
  }
  if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
  return out;
}

// The help lines read as one line after a dash; the page sets them as sentences.
std::string Sentence(std::string_view help) {
  std::string text = Roff(help);
  if (!text.empty() && text.front() >= 'a' && text.front() <= 'z')
    text.front() = static_cast<char>(text.front() - 'a' + 'A');
  if (!text.empty() && text.back() != '.') text += '.';
  return text;
}

std::string Page(std::string_view version, std::string_view date) {
  std::string page;
  page += ".TH INKROLL 6 \"";
  page += date;
  page += "\" \"Inkroll ";
  page += Roff(version);
  page += "\" \"Games\"\n";
  // Left-aligned and unhyphenated: option values such as --ads's are long words.
  page += R"(.ad l
.nh
.SH NAME
inkroll \- line\-drawing ball game for phones held upright
.SH SYNOPSIS
.B inkroll
.RI [ option ...]
.SH DESCRIPTION
A ball that cannot steer falls under light gravity and is pushed forward only while it
touches the line you draw, so you keep it going by drawing the road under it, past
obstacles, to the finish flag.
Coins come from won levels, gifts, the daily sign\-in and (simulated) rewarded ads, and buy
ball skins and a magnet; line skins are won from a gift bar.
The game speaks English, Chinese and Arabic.
.PP
Started without options, it opens a window of a phone's shape fitted to the display and
plays the saved game.
.SH CONTROLS
Touch the screen (or click) to start the ball rolling, then press and drag with the left
mouse button (or a finger) to draw the road under the ball; a new stroke replaces the
previous line.
.TP
.BR F11 ", " Alt+Enter
Toggle full screen.
.TP
.BR Escape ", " Back
Close the open panel, or leave a run for the title.
.PP
The game holds, with its sound paused, while its window is minimised, hidden or unfocused.
.SH OPTIONS
)";
  for (const app::OptionDoc& option : app::Options()) {
    page += ".TP\n.B ";
    page += Roff(option.name);
    if (*option.value != '\0') {
      page += " \\fI";
      page += Roff(option.value);
      page += "\\fR";
    }
    page += "\n";
    page += Sentence(option.help);
    page += "\n";
  }
  page += R"(.SH EXIT STATUS
.TP
.B 0
The game ended normally.
.TP
.B 1
A window, a picture or a recording could not be made, or the opening scene could not be
loaded.
.TP
.B 2
The command line was refused (an unknown option, a missing or bad value); one line on
standard error says why.
.TP
.B 3
A replayed run went another way than recorded; standard error names the first frame that
differs.
.SH ENVIRONMENT
.TP
.B INKROLL_SAVE_DIR
The folder of the saved game, unless \fB\-\-save\-dir\fR is given.
.TP
.B XDG_DATA_HOME
An absolute folder in which the saved game is kept, in \fIinkroll/\fR; a relative one is
ignored.
.TP
.B HOME
Without the two above, the save goes in \fI~/.local/share/inkroll/\fR; with no \fBHOME\fR
either, nothing is saved, and the game says so.
.TP
.B INKROLL_ASSETS
The folder of the game's assets, unless \fB\-\-assets\fR is given.
.TP
.BR LC_ALL ", " LC_MESSAGES ", " LANG
The device language: Chinese plays in Chinese, Arabic in Arabic, any other in English, until
a language is picked in the game's settings.
.SH FILES
.TP
.I ~/.local/share/inkroll/inkroll\-prefs.sqlite3
The saved game: level, coins, skins, lives, settings. Only its owner can read it.
.TP
.I /usr/share/inkroll/assets/
Pictures, sounds, music, texts, layouts and fonts.
)";
  return page;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: inkroll_manual VERSION DATE OUTPUT.6\n");
    return 2;
  }
  std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
  out << Page(argv[1], argv[2]);
  out.close();
  if (!out) {
    std::fprintf(stderr, "manual: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
