#include "platform/engine/core/NumberText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

// The web build's standard library (emscripten's libc++) has no from_chars or to_chars for
// floating point; there the C library's strtod and printf, whose C locale is the only one,
// give the same texts with the forms the standard functions refuse refused by hand.

namespace engine {
namespace {

#if defined(__EMSCRIPTEN__)
template <typename T>
T ReadBack(const char* text) {
  if constexpr (sizeof(T) == sizeof(float)) {
    return std::strtof(text, nullptr);
  } else {
    return std::strtod(text, nullptr);
  }
}

template <typename T>
std::string Shortest(T value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  // The fewest significant digits that read back as the value, in scientific form.
  char scientific[48];
  int digits = 1;
  for (; digits <= 17; ++digits) {
    std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
    if (ReadBack<T>(scientific) == value) break;
  }
  const char* e = scientific;
  while (*e != 'e') ++e;
  const int exponent = std::atoi(e + 1);
  // The same digits in fixed form: as many decimals as the digits after the point need.
  const int decimals = digits - 1 - exponent > 0 ? digits - 1 - exponent : 0;
  char fixed[400];
  std::snprintf(fixed, sizeof fixed, "%.*f", decimals, static_cast<double>(value));
  const std::string sci(scientific);
  const std::string fix(fixed);
  return sci.size() < fix.size() ? sci : fix;
}
#else
template <typename T>
std::string Shortest(T value) {
  char text[64];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  return ec == std::errc() ? std::string(text, end) : std::string("0");
}
#endif

template <typename T>
bool Parse(std::string_view text, T& out) {
#if defined(__EMSCRIPTEN__)
  if (text.empty() || std::isspace(static_cast<unsigned char>(text.front())) != 0 || text.front() == '+')
    return false;
  if (text.find_first_of("xX") != std::string_view::npos) return false;
  const std::string copy(text);
  char* end = nullptr;
  T value{};
  if constexpr (sizeof(T) == sizeof(float)) {
    value = std::strtof(copy.c_str(), &end);
  } else {
    value = std::strtod(copy.c_str(), &end);
  }
  if (end != copy.c_str() + copy.size()) return false;
  out = value;
  return true;
#else
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
#endif
}

}  // namespace

bool ParseDouble(std::string_view text, double& out) {
  return Parse(text, out);
}

bool ParseFloat(std::string_view text, float& out) {
  return Parse(text, out);
}

std::string ShortestText(double value) {
  return Shortest(value);
}

std::string ShortestText(float value) {
  return Shortest(value);
}

}  // namespace engine
