/*
 * Turns language names into SystemLanguage values and back through one table. An entry's index is
 * the enumerator's value in both directions, so adding or moving a language means changing the
 * enumeration and the table together.
 */
#include "platform/device/SystemLanguage.h"

#include <array>
#include <cassert>

#include "platform/device/DeviceLanguage.h"

namespace device {
namespace {

// In the order of the enumeration.
constexpr std::array<std::string_view, static_cast<std::size_t>(SystemLanguage::Unknown) + 1> kNames = {
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hindi",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Malay",
    "Norwegian",
    "Persian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Unknown"};

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
  const auto index = static_cast<std::size_t>(language);
  // The table has Unknown + 1 entries, so Unknown is the last valid index.
  assert(index < kNames.size() && "not a SystemLanguage value");
  return kNames[index];
}

std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    // The match is exact: "Chinese" is entry 6 and gives Chinese, while "chinese" matches nothing.
    if (kNames[i] == name) return static_cast<SystemLanguage>(i);
  }
  return std::nullopt;
}

SystemLanguage DeviceSystemLanguage() {
  // A name outside the table, such as "Swahili", ends up as Unknown.
  return ParseSystemLanguage(DeviceLanguage()).value_or(SystemLanguage::Unknown);
}

}  // namespace device
