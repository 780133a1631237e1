/*
 * Stores a session as text, a magic line and then one record a line led by its keyword, and reads
 * it back. Write puts the settings and saved values first, then the events merged with the states,
 * then the result. Parse takes the records in any order after the magic line, but the events among
 * them may not go back in frames. It gives up at the first bad record, with the source and line
 * number in `error`.
 */
#include "autoplay/Replay.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <type_traits>
#include <variant>

#include "platform/engine/core/NumberText.h"

namespace inkroll::autoplay {
namespace {

// Bounds the screen's sides and, through them, the event positions that Parse accepts.
constexpr int kMaxSide = 8192;  // as --size
constexpr auto kInt = std::numeric_limits<int>{};

constexpr const char* kMagic = "inkroll-replay 1";

// Printable ASCII stays; every other byte, and '%', becomes %XX, so a value is one word.
std::string Encode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    // A plain char may be signed: a byte such as 0xC3 would turn negative and index kHex before
    // its start.
    const auto byte = static_cast<unsigned char>(c);
    // The space, 0x20, is encoded too, since Parse splits records at whitespace: "a b%" becomes
    // "a%20b%25".
    if (byte > 0x20 && byte < 0x7f && c != '%') {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
    }
  }
  return out.empty() ? "%" : out;  // a lone '%' is the empty text
}

std::optional<std::string> Decode(std::string_view word) {
  // This cannot be mistaken for a real percent sign, which Encode writes as "%25".
  if (word == "%") return std::string();
  std::string out;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (word[i] != '%') {
      out += word[i];
      continue;
    }
    // Two characters must follow the '%': for "%4", i is 0 and the size 2, so the word is refused
    // before from_chars would read past its end.
    if (i + 2 >= word.size()) return std::nullopt;
    int byte = 0;
    const auto [end, ec] = std::from_chars(word.data() + i + 1, word.data() + i + 3, byte, 16);
    // The end is checked as well, because from_chars reads "4g" as 4 and reports no error.
    if (ec != std::errc() || end != word.data() + i + 3) return std::nullopt;
    out += static_cast<char>(byte);
    i += 2;
  }
  return out;
}

// Floats as nine significant digits, which read back as the same float.
std::string Exact(float v) {
  // Room enough: the longest finite values, such as -1.17549435e-38, take 15 characters.
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
  return text;
}

// Parse compares against these same words, so a change here has to be made there too.
const char* FeedName(engine::Input::Feed feed) {
  switch (feed) {
    case engine::Input::Feed::Down:
      return "down";
    case engine::Input::Feed::Move:
      return "move";
    case engine::Input::Feed::Up:
      return "up";
  }
  return "?";
}

// The next word of `words` as a number from `min` to `max`, read whole (no sign wrapped
// into an unsigned value, no trailing letters, no infinity); false otherwise.
template <class T>
bool NextNumber(std::istringstream& words, T& out, T min, T max) {
  std::string word;
  if (!(words >> word)) return false;
  T value{};
  bool whole = false;
  if constexpr (std::is_floating_point_v<T>) {
    whole = engine::ParseFloat(word, value);  // one reading of a float on every build
  } else {
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    whole = ec == std::errc() && end == word.data() + word.size();
  }
  // The range test is negated as a whole so that a NaN, which fails both comparisons, is refused.
  // `out` keeps its old value on failure.
  if (!whole || !(value >= min && value <= max)) return false;
  out = value;
  return true;
}

}  // namespace

bool Replay::Write(const std::filesystem::path& file, std::string& error) const {
  // Binary keeps the line ends as a bare \n on Windows too; a \r before it would make the first
  // line differ from kMagic in Parse.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = "cannot write " + file.string();
    return false;
  }
  // One of the two records is written: a count above 0 marks a whole-loop session, the same test
  // PlayRecording makes.
  out << kMagic << "\n"
      << (levels > 0 ? "levels " + std::to_string(levels) : "level " + std::to_string(level)) << "\nseed "
      << seed << "\nscreen " << width << " " << height << "\nclock " << clock << "\n";
  if (ads != adsdk::AdNetworkSettings{}) out << "ads " << ads.ToText() << "\n";
  if (watchAds) out << "watch-ads\n";
  if (shop) out << "shop\n";
  for (const auto& [key, value] : save) {
    out << "pref " << Encode(key) << " ";
    // The kind goes before the value so that Parse restores the same type: the int 1 and the float
    // 1 have the same digits.
    std::visit(
        [&out](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, int>) {
            out << "int " << v;
          } else if constexpr (std::is_same_v<T, float>) {
            out << "float " << Exact(v);
          } else {
            out << "text " << Encode(v);
          }
        },
        value);
    out << "\n";
  }
  // Events and states in frame order: a frame's events come before the state after it.
  std::size_t e = 0;
  // `e` carries on from state to state, so no event is written twice. With events at frames 3, 5
  // and 9 and states at 5 and 10, events 3 and 5 precede the first state and event 9 the second.
  for (const auto& state : states) {
    for (; e < events.size() && events[e].frame <= state.frame; ++e) {
      out << "event " << events[e].frame << " " << FeedName(events[e].feed) << " " << Exact(events[e].x)
          << " " << Exact(events[e].y) << "\n";
    }
    // The text runs unencoded to the end of the line, so it must not hold a line break.
    out << "state " << state.frame << " " << state.text << "\n";
  }
  // What is left lies after the last state, or is every event when there are no states.
  for (; e < events.size(); ++e) {
    out << "event " << events[e].frame << " " << FeedName(events[e].feed) << " " << Exact(events[e].x) << " "
        << Exact(events[e].y) << "\n";
  }
  out << "result " << result << "\n";
  // Buffered output may fail late, on a full disk for instance; the flush makes such a failure
  // show in the test that follows.
  out.flush();
  if (!out) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

std::optional<Replay> Replay::Read(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read " + file.string();
    return std::nullopt;
  }
  return Parse(in, file.string(), error);
}

// `source` just names the stream in the messages; nothing is opened by it here.
std::optional<Replay> Replay::Parse(std::istream& in, const std::string& source, std::string& error) {
  const std::filesystem::path file(source);
  std::string line;
  if (!std::getline(in, line) || line != kMagic) {
    error = file.string() + " is not a replay (its first line is not \"" + kMagic + "\")";
    return std::nullopt;
  }
  Replay replay;
  int number = 1;
  auto bad = [&](const std::string& why) {
    error = file.string() + ":" + std::to_string(number) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(in, line)) {
    ++number;
    std::istringstream words(line);
    std::string what;
    // A blank line leaves `what` empty, matches no keyword and is skipped.
    words >> what;
    if (what == "level") {
      if (!NextNumber(words, replay.level, 1, kInt.max())) return bad("a level of at least 1");
    } else if (what == "levels") {
      if (!NextNumber(words, replay.levels, 1, kInt.max())) return bad("at least 1 play");
    } else if (what == "seed") {
      if (!NextNumber(words, replay.seed, 0u, std::numeric_limits<std::uint32_t>::max()))
        return bad("a seed");
    } else if (what == "screen") {
      if (!NextNumber(words, replay.width, 1, kMaxSide) || !NextNumber(words, replay.height, 1, kMaxSide))
        return bad("a screen size, each side 1 to 8192");
    } else if (what == "clock") {
      // The zero carries its type because NextNumber deduces one T from the field and both limits.
      if (!NextNumber(words, replay.clock, std::int64_t{0}, kLatestClock))
        return bad("a time in seconds from 0 to " + std::to_string(kLatestClock));
    } else if (what == "ads") {
      std::string text;
      std::string why;
      words >> text;
      const auto settings = adsdk::AdNetworkSettings::Parse(text, &why);
      if (!settings) return bad("ad settings: " + why);
      replay.ads = *settings;
    } else if (what == "watch-ads") {
      replay.watchAds = true;
    } else if (what == "shop") {
      replay.shop = true;
    } else if (what == "pref") {
      std::string key;
      std::string kind;
      std::string value;
      if (!(words >> key >> kind >> value)) return bad("a key, a kind and a value");
      const auto name = Decode(key);
      if (!name) return bad("a percent-encoded key");
      if (kind == "int") {
        int v = 0;
        // No range test is needed: from_chars itself refuses a value that does not fit an int,
        // such as 3000000000.
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
        if (ec != std::errc() || end != value.data() + value.size()) return bad("an int");
        replay.save.emplace_back(*name, v);
      } else if (kind == "float") {
        char* end = nullptr;
        const float v = std::strtof(value.c_str(), &end);
        // A saved float may be NaN (the store keeps it so); never text after the number.
        if (end != value.c_str() + value.size() || value.empty()) return bad("a float");
        replay.save.emplace_back(*name, v);
      } else if (kind == "text") {
        const auto text = Decode(value);
        if (!text) return bad("a percent-encoded text");
        replay.save.emplace_back(*name, *text);
      } else {
        return bad("int, float or text");
      }
    } else if (what == "event") {
      Event event;
      std::string feed;
      // Positions may lie off the screen, from -8192 to 16384, so a pointer that left the window
      // still reads back.
      if (!NextNumber(words, event.frame, std::uint64_t{0}, std::numeric_limits<std::uint64_t>::max()) ||
          !(words >> feed) || !NextNumber(words, event.x, -kMaxSide * 1.0f, kMaxSide * 2.0f) ||
          !NextNumber(words, event.y, -kMaxSide * 1.0f, kMaxSide * 2.0f))
        return bad("a frame, a kind and a position on the screen");
      if (feed == "down") {
        event.feed = engine::Input::Feed::Down;
      } else if (feed == "move") {
        event.feed = engine::Input::Feed::Move;
      } else if (feed == "up") {
        event.feed = engine::Input::Feed::Up;
      } else {
        return bad("down, move or up");
      }
      // Equal frames pass, since one frame may hold several events, and they keep their order.
      // Write's merge depends on this: it stops at the first event later than the state.
      if (!replay.events.empty() && event.frame < replay.events.back().frame)
        return bad("events in frame order");
      replay.events.push_back(event);
    } else if (what == "state") {
      State state;
      if (!NextNumber(words, state.frame, std::uint64_t{0}, std::numeric_limits<std::uint64_t>::max()))
        return bad("a frame");
      // Takes the rest of the line with its inner spaces, after std::ws has dropped the separator.
      std::getline(words >> std::ws, state.text);
      replay.states.push_back(std::move(state));
    } else if (what == "result") {
      std::getline(words >> std::ws, replay.result);
    } else if (!what.empty()) {
      return bad("unknown record \"" + what.substr(0, 20) + "\"");
    }
  }
  // No record is required: a field without one stays as the Replay was constructed.
  return replay;
}

}  // namespace inkroll::autoplay
