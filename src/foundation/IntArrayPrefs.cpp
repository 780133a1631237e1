#include "foundation/IntArrayPrefs.h"

#include <cctype>
#include <charconv>
#include <exception>
#include <limits>

namespace inkroll {
namespace {

constexpr char kSeparator = '|';

bool IsSpace(char c) {
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Error messages quote at most this many bytes of the stored text, so that a damaged
// multi-megabyte value cannot make a message (and a log line) of the same size.
constexpr std::size_t kQuotedBytes = 40;

std::string Quoted(std::string_view text) {
  if (text.size() <= kQuotedBytes) return "\"" + std::string(text) + "\"";
  return "\"" + std::string(text.substr(0, kQuotedBytes)) + "...\" (" + std::to_string(text.size()) +
         " bytes)";
}

// Standard integer parsing: optional surrounding white space, an optional sign, digits.
int ParsePiece(std::string_view piece, std::string_view text) {
  std::string_view digits = piece;
  while (!digits.empty() && IsSpace(digits.front())) digits.remove_prefix(1);
  while (!digits.empty() && IsSpace(digits.back())) digits.remove_suffix(1);
  bool negative = false;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  if (digits.empty() || !std::isdigit(static_cast<unsigned char>(digits.front()))) {
    throw IntArrayFormatError("int array " + Quoted(text) + ": piece " + Quoted(piece) +
                              " is not an integer");
  }
  // Parse the magnitude as 64 bits so that the one int whose magnitude exceeds INT_MAX
  // (the minimum) still fits; longer digit runs overflow either way.
  long long magnitude = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  if (end != digits.data() + digits.size() && ec != std::errc::result_out_of_range) {
    throw IntArrayFormatError("int array " + Quoted(text) + ": piece " + Quoted(piece) +
                              " is not an integer");
  }
  // from_chars stops at the first non-digit even when out of range; check the rest is digits.
  for (const char* p = end; p != digits.data() + digits.size(); ++p) {
    if (!std::isdigit(static_cast<unsigned char>(*p))) {
      throw IntArrayFormatError("int array " + Quoted(text) + ": piece " + Quoted(piece) +
                                " is not an integer");
    }
  }
  const long long value = negative ? -magnitude : magnitude;
  if (ec == std::errc::result_out_of_range || value < std::numeric_limits<int>::min() ||
      value > std::numeric_limits<int>::max()) {
    throw IntArrayOverflowError("int array " + Quoted(text) + ": " + Quoted(piece) +
                                " is outside the int range");
  }
  return static_cast<int>(value);
}

}  // namespace

std::string EncodeIntArray(std::span<const int> values) {
  std::string text;
  text.reserve(values.size() * 3);
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += kSeparator;
    text += std::to_string(values[i]);
  }
  return text;
}

std::vector<int> DecodeIntArray(std::string_view text) {
  std::vector<int> values;
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = text.find(kSeparator, start);
    const std::string_view piece =
        text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
    values.push_back(ParsePiece(piece, text));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return values;
}

bool SetIntArray(prefs::PreferenceStore& store, std::string_view key, std::span<const int> values) {
  if (values.empty()) return false;
  try {
    store.SetString(key, EncodeIntArray(values));
    return true;
  } catch (const std::exception&) {
    return false;  // only running out of memory gets here; the key keeps what it held
  }
}

std::vector<int> GetIntArray(const prefs::PreferenceStore& store, std::string_view key) {
  if (!store.HasKey(key)) return {};
  return DecodeIntArray(store.GetString(key));
}

}  // namespace inkroll
