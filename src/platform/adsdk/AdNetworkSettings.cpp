/*
 * Turns the simulated ad networks' settings into one line of comma-separated key=value pairs and
 * back. Parse starts from the defaults, cuts one pair at a time off the front of the text and
 * checks its range before storing it, so a key that is left out keeps its default. The first pair
 * it cannot read ends the parse with a reason and no settings. ToText writes its keys in a fixed
 * order.
 */
#include "platform/adsdk/AdNetworkSettings.h"

#include <charconv>
#include <cmath>

#include "platform/engine/core/NumberText.h"

namespace adsdk {
namespace {

// Longer waits than a minute are a typing error, not a network.
constexpr double kMaxSeconds = 60.0;

// `out` is written only on success. The finite check is needed because NaN compares false with
// both bounds, so the range tests in Parse would let it through.
bool ReadNumber(std::string_view text, double& out) {
  double value = 0.0;
  if (!engine::ParseDouble(text, value) || !std::isfinite(value)) return false;
  out = value;
  return true;
}

// from_chars stops at the first character that is not part of the number, so the end must match
// too: "12x" reads 12 and is still refused. Empty text and a value too big for long long come back
// as errors.
bool ReadWhole(std::string_view text, long long& out) {
  long long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
}

// The shortest form of each number that reads back as the same value.
std::string Shortest(double v) {
  return engine::ShortestText(v);
}
std::string Shortest(float v) {
  return engine::ShortestText(v);
}

}  // namespace

std::string AdNetworkSettings::ToText() const {
  std::string failure = "none";
  // Failing every load outranks the count, as it does when a load is decided.
  if (failEveryLoad) {
    failure = "load";
  } else if (failFirstLoads > 0) {
    failure = "load:" + std::to_string(failFirstLoads);
  }
  return "fill=" + Shortest(fill) + ",latency=" + Shortest(latency) + ",fail=" + failure +
         ",length=" + Shortest(adLength) + ",seed=" + std::to_string(seed) +
         ",wait=" + (waitForWorker ? "1" : "0");
}

std::optional<AdNetworkSettings> AdNetworkSettings::Parse(std::string_view text, std::string* error) {
  AdNetworkSettings s;
  auto fail = [error](std::string why) -> std::optional<AdNetworkSettings> {
    if (error != nullptr) *error = std::move(why);
    return std::nullopt;
  };
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const std::string_view pair = text.substr(0, comma);
    // Without a comma the rest was the last pair, and the text is emptied explicitly: npos + 1
    // wraps to 0, which would hand the same pair back forever.
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    // A doubled or trailing comma is harmless: "fill=1,,seed=2," holds two pairs.
    if (pair.empty()) continue;
    const std::size_t eq = pair.find('=');
    // Appended rather than "\"" + ...: GCC 12 at -O3 reports a false -Wrestrict on that form.
    if (eq == std::string_view::npos)
      return fail(std::string("\"").append(pair).append("\" is not key=value"));
    const std::string_view key = pair.substr(0, eq);
    const std::string_view value = pair.substr(eq + 1);
    const std::string shown = std::string(pair);
    double number = 0.0;
    long long whole = 0;
    if (key == "fill") {
      if (!ReadNumber(value, number) || number < 0.0 || number > 1.0) return fail(shown + ": fill is 0 to 1");
      s.fill = number;
    } else if (key == "latency") {
      if (!ReadNumber(value, number) || number < 0.0 || number > kMaxSeconds)
        return fail(shown + ": latency is 0 to 60 seconds");
      s.latency = static_cast<float>(number);
    } else if (key == "length") {
      if (!ReadNumber(value, number) || number <= 0.0 || number > kMaxSeconds)
        return fail(shown + ": length is more than 0 and at most 60 seconds");
      s.adLength = static_cast<float>(number);
    } else if (key == "seed") {
      // Read as long long so that a seed past 32 bits is refused here; the cast would turn
      // 4294967296 into 0.
      if (!ReadWhole(value, whole) || whole < 0 || whole > 0xFFFFFFFFLL)
        return fail(shown + ": seed is a whole number");
      s.seed = static_cast<std::uint32_t>(whole);
    } else if (key == "wait") {
      if (value != "0" && value != "1") return fail(shown + ": wait is 0 or 1");
      s.waitForWorker = value == "1";
    } else if (key == "fail") {
      if (value == "none") {
        s.failEveryLoad = false;
        s.failFirstLoads = 0;
      } else if (value == "load") {
        s.failEveryLoad = true;
      } else if (value.starts_with("load:") && ReadWhole(value.substr(5), whole) && whole >= 0 &&
                 whole <= 1000000) {
        // The five characters of "load:" were cut off before reading, so "load:2" gives 2, while a
        // bare "load:" has no number and ends in the error below. The upper limit keeps the cast
        // within int.
        s.failFirstLoads = static_cast<int>(whole);
      } else {
        return fail(shown + ": fail is none, load or load:N");
      }
    } else {
      return fail("unknown key \"" + std::string(key) + "\" (fill, latency, fail, length, seed, wait)");
    }
  }
  return s;
}

}  // namespace adsdk
