#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace inkroll::autoplay {

// One JSON object written member by member, for the result lines of headless runs: texts are
// escaped, numbers keep the decimals asked for, and a line is extended by adding members,
// never by cutting its closing brace off.
//   JsonLine().Text("outcome", "finished").Int("level", 12).Fixed("seconds", 8.25, 2).str()
//   == R"({"outcome":"finished","level":12,"seconds":8.25})"
class JsonLine {
 public:
  JsonLine& Int(std::string_view key, long long value);
  // The number with exactly `decimals` digits after the point (as printf's "%.*f"); null
  // for an infinity or NaN, which JSON cannot hold.
  JsonLine& Fixed(std::string_view key, double value, int decimals);
  // The game's own figures are floats; widened here, not at every member.
  JsonLine& Fixed(std::string_view key, float value, int decimals) {
    return Fixed(key, static_cast<double>(value), decimals);
  }
  JsonLine& Bool(std::string_view key, bool value);
  JsonLine& Text(std::string_view key, std::string_view value);
  JsonLine& Ints(std::string_view key, const std::vector<int>& values);
  // Every member of `other`, after these.
  JsonLine& Merge(const JsonLine& other);

  bool empty() const { return members_.empty(); }
  // The object: "{...}".
  std::string str() const { return "{" + members_ + "}"; }

 private:
  JsonLine& Key(std::string_view key);

  std::string members_;
};

}  // namespace inkroll::autoplay
