/*
 * Holds the command line's options in one constant table and serves it whole, by name or as
 * aligned help text. The three functions read the same entries and change nothing, so an entry
 * added to the table reaches all of them, in the table's order.
 */
#include "app/OptionTable.h"

#include <algorithm>

#include <string>

namespace app {
namespace {

// An option without a value has "" here, not a null pointer, as OptionLines reads its first
// character. --help and -h are two entries because the lookup knows nothing of synonyms.
constexpr OptionDoc kOptions[] = {
    {"--size", "WxH",
     "window (or headless picture) size in pixels; by default a phone's shape fitting the display"},
    {"--headless", "", "no window and no audio device"},
    {"--frames", "N", "run N frames (headless: 600 by default), then print a JSON line with the run's state"},
    {"--screenshot", "FILE", "headless: draw the last frame into a PNG file"},
    {"--ads", "SETTINGS",
     "how the simulated ad networks answer: fill=F,latency=S,fail=none|load|load:N,length=S,seed=N,wait=0|1"},
    {"--autoplay", "", "the bot plays (headless: one level, then a JSON line)"},
    {"--level", "N", "with --autoplay: the level to play"},
    {"--levels", "N", "with --headless --autoplay: the whole game for N plays, a JSON line per play"},
    {"--shop", "", "with --levels: the bot buys the cheapest locked balls whenever it can afford one"},
    {"--seed", "S", "the random seed, to meet the same obstacles again (default: a new one every launch)"},
    {"--shot-at", "S", "with --autoplay and --screenshot: the picture after S seconds of play"},
    {"--survey", "", "with --autoplay: play protected, then say whether any road passes the obstacles"},
    {"--scene", "NAME", "open this scene of the game (\"Map3\") instead of the opening one"},
    {"--record", "FILE", "with --headless --autoplay: keep the run in FILE to replay it"},
    {"--replay", "FILE", "play a recorded run again and print its result line (exit code 3 if it differs)"},
    {"--player", "bot|human",
     "with --headless --autoplay --level: the bot that aims, or a player with a person's limits"},
    {"--watch-ads", "", "with --autoplay: the bot takes every rewarded ad offered"},
    {"--assets", "DIR",
     "where the game's assets are (default: beside the executable, or the installed ones)"},
    {"--save-dir", "DIR", "where the saved data goes (default: $XDG_DATA_HOME/inkroll)"},
    {"--language", "NAME", "the device language to assume (\"Chinese\", \"ar\", \"fr_FR\"...)"},
    {"--help", "", "the usage and every option, one line each"},
    {"-h", "", "the same as --help"},
    {"--version", "", "the game's version"},
};

// The column the descriptions start in.
constexpr std::size_t kHelpColumn = 22;

}  // namespace

std::span<const OptionDoc> Options() {
  return kOptions;
}

// Matches the whole name, case included: "--size" is found, "--siz" and "--size=9x16" give
// nullptr. The pointer is into the static table, so it stays valid and is not the caller's to
// free.
const OptionDoc* FindOption(std::string_view name) {
  for (const OptionDoc& option : kOptions) {
    if (name == option.name) return &option;
  }
  return nullptr;
}

std::string OptionLines() {
  std::string lines;
  for (const OptionDoc& option : kOptions) {
    std::string head = std::string("  ") + option.name;
    if (*option.value != '\0') head += std::string(" ") + option.value;
    // Pads to the help column, but keeps at least one space after a longer head: "  --size WxH"
    // has 12 characters and grows to 22, while one of 25 would grow to 26.
    head.resize(std::max(head.size() + 1, kHelpColumn), ' ');
    lines += head + option.help + "\n";
  }
  return lines;
}

}  // namespace app
