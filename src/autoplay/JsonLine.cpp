/*
 * Builds the inside of a JSON object as text in one string, leaving the outer braces off so that
 * members can still be added. Each typed writer has Key append the separator and name, then
 * appends its own value; repeated keys are not detected.
 */
#include "autoplay/JsonLine.h"

#include <cmath>
#include <cstdio>

namespace inkroll::autoplay {
namespace {

void AppendQuoted(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
        // characters without this cast.
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

}  // namespace

// Leaves the text ending in a colon, so the caller must append exactly one value before the next
// key.
JsonLine& JsonLine::Key(std::string_view key) {
  if (!members_.empty()) members_ += ',';
  AppendQuoted(members_, key);
  members_ += ':';
  return *this;
}

JsonLine& JsonLine::Int(std::string_view key, long long value) {
  Key(key).members_ += std::to_string(value);
  return *this;
}

JsonLine& JsonLine::Fixed(std::string_view key, double value, int decimals) {
  if (!std::isfinite(value)) {
    Key(key).members_ += "null";  // JSON has no infinity or NaN
    return *this;
  }
  char number[64];
  std::snprintf(number, sizeof number, "%.*f", decimals, value);
  Key(key).members_ += number;
  return *this;
}

JsonLine& JsonLine::Bool(std::string_view key, bool value) {
  Key(key).members_ += value ? "true" : "false";
  return *this;
}

JsonLine& JsonLine::Text(std::string_view key, std::string_view value) {
  AppendQuoted(Key(key).members_, value);
  return *this;
}

JsonLine& JsonLine::Ints(std::string_view key, const std::vector<int>& values) {
  Key(key).members_ += '[';
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) members_ += ',';
    members_ += std::to_string(values[i]);
  }
  members_ += ']';
  return *this;
}

JsonLine& JsonLine::Merge(const JsonLine& other) {
  // Without this return, merging an empty line would leave a trailing comma, which JSON forbids.
  if (other.members_.empty()) return *this;
  if (!members_.empty()) members_ += ',';
  // These members were escaped when first written, so they are joined as they stand.
  members_ += other.members_;
  return *this;
}

}  // namespace inkroll::autoplay
