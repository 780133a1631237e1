#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/adsdk/AdNetworkSettings.h"
#include "platform/engine/core/Input.h"
#include "platform/prefs/PrefValue.h"

namespace inkroll::autoplay {

// One played run, enough to play it again exactly: the level, the seed, the screen size,
// the save as it was when the run began, every pointer event by frame, the state the game
// reached after every frame, and the result line (without its wall time).
//
// The file is text, one record a line:
//   inkroll-replay 1
//   level 12 (one level) or levels 5 (the whole loop) / seed 3 / screen 1080 1920 / clock <unix seconds the
//   run's clock stood at> / ads <the ad networks' settings, as --ads takes them> (only when not the
//   defaults) / watch-ads (only when the bot took the ads) / shop (a whole-loop session whose
//   player shopped) / pref <key> int|float|text <value>     (keys and texts percent-encoded) event
//   <frame> down|move|up <x> <y>    (screen pixels, before that frame runs) state <frame> <what the game
//   showed after it> result <the result line>
struct Replay {
  struct Event {
    std::uint64_t frame = 0;
    engine::Input::Feed feed = engine::Input::Feed::Move;
    float x = 0.0f;
    float y = 0.0f;
  };
  struct State {
    std::uint64_t frame = 0;
    std::string text;
  };

  int level = 1;   // the level played, for one level
  int levels = 0;  // the plays of a whole-loop session ("levels N"); 0 for one level
  std::uint32_t seed = 1;
  int width = 1080;
  int height = 1920;
  // The wall clock's time for the whole run (the daily sign-in reads it): recorded and
  // replayed on a clock that stands still there, so a replay on another day plays the same.
  std::int64_t clock = 0;
  // The latest clock a recording may name (the start of 2200): the clock's nanoseconds stay
  // far inside their 64 bits.
  static constexpr std::int64_t kLatestClock = 7'258'118'400;
  // How the simulated ad networks answered, and whether the bot watched the ads: a run
  // with other ad settings loads, shows and pays its ads at other frames.
  adsdk::AdNetworkSettings ads;
  bool watchAds = false;
  // A whole-loop session whose player shopped at the title: its replay is played by a player
  // that shops too, as the recording's own pointer events show it did.
  bool shop = false;
  std::vector<std::pair<std::string, prefs::PrefValue>> save;
  std::vector<Event> events;
  std::vector<State> states;
  std::string result;

  bool Write(const std::filesystem::path& file, std::string& error) const;
  // Nothing, with `error` set, for a file that cannot be read or is not a replay.
  static std::optional<Replay> Read(const std::filesystem::path& file, std::string& error);
  // The same from a stream; `source` stands for the file in the error lines.
  static std::optional<Replay> Parse(std::istream& in, const std::string& source, std::string& error);
};

}  // namespace inkroll::autoplay
