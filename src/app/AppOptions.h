#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/adsdk/AdNetworkSettings.h"

namespace app {

// The command line. Every option is optional:
//   --size WxH          window (or headless picture) size in pixels; 540x960 by default
//   --headless          no window and no audio device
//   --frames N          frames to run (headless: 600 by default), then a closing JSON line
//                       with the run's state when a map is open (also when a window closes)
//   --screenshot FILE   headless: render the last frame into a PNG
//   --ads SETTINGS      how the simulated ad networks answer: "fill=0.7,latency=1.5,fail=load"
//                       (keys fill, latency, fail, length, seed, wait; README has them all)
//   --autoplay          the bot plays (headless: one level, then a line of JSON)
//   --level N           with --autoplay: the level to play
//   --levels N          with --headless --autoplay: the whole game from the loading screen,
//                       N plays through the title and the panels; a JSON line per play
//                       and a last one with the coins and level saved
//   --shop              with --levels: whenever the coins afford a locked ball, the player goes
//                       to the title's store, buys the cheapest locked balls and uses the
//                       last; the last JSON line lists the skins owned
//   --seed S            the random seed, for the bot or a player who wants to meet the same
//                       obstacles again (default: a new one at every launch)
//   --shot-at S         with --autoplay and --screenshot: the picture after S seconds of play
//                       (a fraction allowed); only that frame is drawn
//   --player bot|human  with --headless --autoplay --level: who plays, the bot that aims every
//                       frame (the default) or HumanPlayer, with a person's reactions and hand
//   --survey            with --autoplay: the bot plays protected, then a search says whether
//                       any road at all passes the obstacles it placed ("road" in the JSON)
//   --scene NAME        open this scene of the game's catalogue ("Map3") instead of the
//                       opening one; not with --autoplay, which opens the level's map
//   --record FILE       with --headless --autoplay: keep the run (seed, level, save, every
//                       pointer event by frame, the state after every frame) in FILE
//   --replay FILE       play a recorded run again, headless or in a window, and print its
//                       result line; exit code 3 when it goes another way than recorded
//   --watch-ads         with --autoplay: the bot takes every rewarded ad offered and watches
//                       it to the end
//   --assets DIR        where the game's assets are (default: beside the executable)
//   --save-dir DIR      where the saved data goes (default: $XDG_DATA_HOME/inkroll)
//   --language NAME     the device language to assume ("Chinese", "ar", "fr_FR"...)
//   --help              the usage text and a line per option (OptionTable.cpp) on standard output
//   --version           the version on standard output
// A wrong command line (an unknown option, a missing, empty or bad value, an option used
// without the one it belongs to) is refused with one line on stderr.
struct AppOptions {
  bool headless = false;
  int frames = 0;
  int width = 540;
  int height = 960;
  bool sizeGiven = false;
  std::string screenshot;
  adsdk::AdNetworkSettings ads;
  bool autoplay = false;
  bool watchAds = false;
  int level = 1;
  int levels = 0;     // 0: --levels not given
  bool shop = false;  // --shop: the loop's player buys balls whenever it affords one
  // The random seed: --seed, or a new one from the system's entropy source at every
  // launch, so that every launch meets its own obstacles and gift bursts.
  std::uint32_t seed = 0;
  float shotAt = 6.0f;
  bool survey = false;
  bool humanPlayer = false;  // --player human
  std::optional<std::string> scene;
  std::optional<std::string> record;
  std::optional<std::string> replay;
  std::optional<std::string> assets;
  std::optional<std::string> saveDir;
  std::optional<std::string> language;
  bool help = false;
  bool version = false;  // --version: the version line on standard output

  // The options, or nothing (after one line on stderr) when the command line is wrong.
  static std::optional<AppOptions> Parse(int argc, char** argv);
  static const char* Usage();
  // The usage text and a line for every option.
  static std::string Help();
};

}  // namespace app
