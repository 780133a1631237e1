/*
 * Turns the command line into an AppOptions value, or refuses it with one line on stderr. Parse
 * walks the arguments once, checks each name against the option table, and passes values to small
 * parsers that write their result only on success. Rules between options wait until the walk is
 * over, so the order in which options are typed does not matter to them.
 */
#include "app/AppOptions.h"

#include "app/OptionTable.h"

#include <charconv>
#include <cstdio>
#include <random>
#include <string_view>

namespace app {
namespace {

// Larger sides than this are a typing error, not a screen.
constexpr int kMaxSide = 8192;

// One side of --size: digits only, 1 to kMaxSide (a number past the int range is refused,
// never wrapped into one that fits).
bool ParseSide(std::string_view text, int& side) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed: "540px" stops at the p and is refused. A number too large for
  // int sets ec instead of giving a value.
  if (text.empty() || text.front() == '-' || ec != std::errc() || end != text.data() + text.size() ||
      value < 1 || value > kMaxSide)
    return false;
  side = value;
  return true;
}

bool ParseSize(std::string_view text, int& w, int& h) {
  const std::size_t x = text.find('x');
  int width = 0;
  int height = 0;
  // Splits at the first x, so "540x960" gives 540 and 960, while "540x960x2" leaves "960x2" as the
  // second side and fails. The npos test must come first, as the substr calls rely on a real
  // position.
  const bool ok = x != std::string_view::npos && ParseSide(text.substr(0, x), width) &&
                  ParseSide(text.substr(x + 1), height);
  if (!ok) {
    std::fprintf(stderr, "inkroll: --size wants WxH, each side 1 to %d\n", kMaxSide);
    return false;
  }
  w = width;
  h = height;
  return true;
}

// Int is deduced from both out and min, so the two must have the same type; this is why the seed
// passes 0u. For an unsigned type from_chars takes no minus sign, so "-1" is refused rather than
// wrapped to a huge seed.
template <class Int>
bool ParseNumber(std::string_view text, Int& out, Int min, const char* option) {
  Int value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < min) {
    std::fprintf(stderr, "inkroll: %s wants a whole number of at least %lld\n", option,
                 static_cast<long long>(min));
    return false;
  }
  out = value;
  return true;
}

// Seconds of play, whole or with a fraction ("2", "2.5"), at most a day.
bool ParseSeconds(std::string_view text, float& out) {
  constexpr float kMaxSeconds = 86400.0f;
  float value = 0.0f;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The range test is written as a negation so that NaN, which from_chars can read from "nan",
  // fails it; testing value < 0 or value > kMaxSeconds would let it through.
  if (ec != std::errc() || end != text.data() + text.size() || !(value >= 0.0f && value <= kMaxSeconds)) {
    std::fprintf(stderr, "inkroll: --shot-at wants seconds from 0 to %.0f, such as 2 or 2.5\n",
                 static_cast<double>(kMaxSeconds));
    return false;
  }
  out = value;
  return true;
}

}  // namespace

const char* AppOptions::Usage() {
  return "usage: inkroll [--size WxH] [--seed S] [--frames N] [--headless [--screenshot FILE.png]]\n"
         "               [--autoplay [--level N [--watch-ads] | --levels N [--shop]] [--shot-at S] "
         "[--survey] [--player bot|human] | --scene NAME]\n"
         "               [--record FILE | --replay FILE]\n"
         "               [--ads fill=F,latency=S,fail=none|load|load:N,length=S,seed=N,wait=0|1]\n"
         "               [--assets DIR] [--save-dir DIR] [--language NAME] [--help | --version]\n";
}

std::string AppOptions::Help() {
  return std::string(Usage()) + "\n" + OptionLines();
}

std::optional<AppOptions> AppOptions::Parse(int argc, char** argv) {
  AppOptions o;
  // Drawn before the walk, so that --seed simply overwrites it.
  o.seed = std::random_device{}();
  // These flags record that an option was typed, which its value cannot show: "--level 1" leaves
  // level at its default, yet still needs --autoplay.
  bool levelGiven = false;
  bool levelsGiven = false;
  bool shotAtGiven = false;
  bool playerGiven = false;
  bool watchAdsGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto next = [&]() -> std::optional<std::string_view> {
      // Reads the following argument and advances i past it, so the loop does not take the value
      // for an option. On failure i has not moved, and the message names the option itself.
      if (i + 1 >= argc || argv[i + 1][0] == '\0') {
        std::fprintf(stderr, "inkroll: %s wants a value\n", argv[i]);
        return std::nullopt;
      }
      return std::string_view(argv[++i]);
    };
    // The table of options is the one list of what the game accepts.
    if (FindOption(arg) == nullptr) {
      std::fprintf(stderr, "inkroll: unknown option %s\n", argv[i]);
      return std::nullopt;
    }
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--autoplay") {
      o.autoplay = true;
    } else if (arg == "--survey") {
      o.survey = true;
    } else if (arg == "--player") {
      playerGiven = true;
      auto v = next();
      if (!v) return std::nullopt;
      if (*v != "bot" && *v != "human") {
        std::fprintf(stderr, "inkroll: --player wants bot or human\n");
        return std::nullopt;
      }
      o.humanPlayer = *v == "human";
    } else if (arg == "--watch-ads") {
      watchAdsGiven = true;
      o.watchAds = true;
    } else if (arg == "--ads") {
      auto v = next();
      if (!v) return std::nullopt;
      std::string why;
      const auto ads = adsdk::AdNetworkSettings::Parse(*v, &why);
      if (!ads) {
        std::fprintf(stderr, "inkroll: --ads %s\n", why.c_str());
        return std::nullopt;
      }
      // Replaces the settings as a whole, so a second --ads does not add to the first.
      o.ads = *ads;
    } else if (arg == "--frames") {
      auto v = next();
      if (!v || !ParseNumber(*v, o.frames, 1, "--frames")) return std::nullopt;
    } else if (arg == "--levels") {
      levelsGiven = true;
      auto v = next();
      if (!v || !ParseNumber(*v, o.levels, 1, "--levels")) return std::nullopt;
    } else if (arg == "--shop") {
      o.shop = true;
    } else if (arg == "--level") {
      levelGiven = true;
      auto v = next();
      if (!v || !ParseNumber(*v, o.level, 1, "--level")) return std::nullopt;
    } else if (arg == "--seed") {
      auto v = next();
      if (!v || !ParseNumber(*v, o.seed, 0u, "--seed")) return std::nullopt;
    } else if (arg == "--shot-at") {
      shotAtGiven = true;
      auto v = next();
      if (!v || !ParseSeconds(*v, o.shotAt)) return std::nullopt;
    } else if (arg == "--size") {
      auto v = next();
      if (!v || !ParseSize(*v, o.width, o.height)) return std::nullopt;
      o.sizeGiven = true;
    } else if (arg == "--screenshot") {
      auto v = next();
      if (!v) return std::nullopt;
      o.screenshot = std::string(*v);
      // A screenshot implies --headless, so the checks below that ask for headless are met by it
      // as well.
      o.headless = true;
    } else if (arg == "--assets" || arg == "--save-dir" || arg == "--language" || arg == "--scene" ||
               arg == "--record" || arg == "--replay") {
      // These options differ only in where the text goes. The targets share one type, so the
      // conditional below yields the field itself to assign to; language is what remains when no
      // other name matches, so a new option here needs its own arm.
      auto v = next();
      if (!v) return std::nullopt;
      (arg == "--assets"     ? o.assets
       : arg == "--save-dir" ? o.saveDir
       : arg == "--scene"    ? o.scene
       : arg == "--record"   ? o.record
       : arg == "--replay"   ? o.replay
                             : o.language) = std::string(*v);
    } else if (arg == "--help" || arg == "-h") {
      // Returns at once: later arguments are not read and the combination checks are skipped, so
      // "--level 3 --help" is accepted although --level alone is not.
      o.help = true;
      return o;
    } else if (arg == "--version") {
      o.version = true;
      return o;
    } else {
      // Reached when the table knows an option that has no branch above, so a new table row needs
      // a branch here too.
      std::fprintf(stderr, "inkroll: unknown option %s\n", argv[i]);
      return std::nullopt;
    }
  }
  // Options that only mean something beside another are refused alone, not ignored.
  const char* alone = nullptr;
  // Each failed check overwrites the message before it, so the last one is printed: "--shop
  // --survey" reports that --survey needs --autoplay.
  if (levelGiven && !o.autoplay) alone = "--level needs --autoplay";
  if (levelsGiven && (!o.autoplay || !o.headless)) alone = "--levels needs --headless and --autoplay";
  if (o.shop && !levelsGiven) alone = "--shop needs --levels";
  if (levelsGiven && levelGiven) alone = "--levels plays from the saved level; it cannot go with --level";
  if (levelsGiven && !o.screenshot.empty()) alone = "--levels cannot go with --screenshot";
  if (o.survey && !o.autoplay) alone = "--survey needs --autoplay";
  // Typing --player is enough to trigger this, even with the default value bot.
  if (playerGiven && (!o.autoplay || !o.headless || levelsGiven))
    alone = "--player needs --headless and --autoplay, for one level";
  if (o.humanPlayer && (o.survey || o.record)) alone = "--player human cannot go with --survey or --record";
  if (watchAdsGiven && !o.autoplay) alone = "--watch-ads needs --autoplay";
  // Headless needs no test here, because --screenshot has already switched it on.
  if (shotAtGiven && (!o.autoplay || o.screenshot.empty()))
    alone = "--shot-at needs --autoplay and --screenshot";
  if (o.scene && o.autoplay) alone = "--scene cannot go with --autoplay, which opens the map of --level";
  if (o.record && (!o.autoplay || !o.headless)) alone = "--record needs --headless and --autoplay";
  // Options that need --autoplay are shut out as well: "--replay FILE --level 3" fails the --level
  // check without it, and this one with it.
  if (o.replay && (o.autoplay || o.scene || o.record))
    alone = "--replay plays its own recording: not with --autoplay, --scene or --record";
  if (alone != nullptr) {
    std::fprintf(stderr, "inkroll: %s\n", alone);
    return std::nullopt;
  }
  return o;
}

}  // namespace app
