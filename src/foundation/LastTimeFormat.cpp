/*
 * Converts a calendar date to fixed month/day/year text and back. Parsing moves one cursor through
 * the text: each helper advances it past what it matched, so the calls must run in field order and
 * the first mismatch ends the chain.
 */
#include "foundation/LastTimeFormat.h"

#include <cstdio>

namespace inkroll {
namespace {

// Reads 1 to `maxDigits` ASCII digits at `pos`; locale-independent on purpose.
bool ReadNumber(std::string_view text, std::size_t& pos, int minDigits, int maxDigits, int& out) {
  int digits = 0;
  int value = 0;
  while (pos < text.size() && digits < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
    value = value * 10 + (text[pos] - '0');
    ++pos;
    ++digits;
  }
  out = value;
  return digits >= minDigits;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

std::string FormatLastTime(std::chrono::year_month_day date) {
  char text[16];
  // The widest values the fields can hold, as in 255/255/-32767, take 14 characters plus the
  // terminator, so the buffer fits them.
  std::snprintf(text, sizeof text, "%02u/%02u/%04d", static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), static_cast<int>(date.year()));
  return text;
}

std::optional<std::chrono::year_month_day> ParseLastTime(std::string_view text) {
  std::size_t pos = 0;
  int month = 0;
  int day = 0;
  int year = 0;
  // In "123/1/2021" the month stops at 12 and the 3 fails the slash check; the final position test
  // rejects trailing text.
  if (!ReadNumber(text, pos, 1, 2, month) || !Expect(text, pos, '/') || !ReadNumber(text, pos, 1, 2, day) ||
      !Expect(text, pos, '/') || !ReadNumber(text, pos, 4, 4, year) || pos != text.size()) {
    return std::nullopt;
  }
  const std::chrono::year_month_day date{std::chrono::year{year},
                                         std::chrono::month{static_cast<unsigned>(month)},
                                         std::chrono::day{static_cast<unsigned>(day)}};
  // Digit counts alone let 13/45/2021 through; ok() also knows month lengths and leap years.
  if (!date.ok()) return std::nullopt;
  return date;
}

}  // namespace inkroll
