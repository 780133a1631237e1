#pragma once

#include <optional>
#include <string_view>

namespace device {

// The engine's languages, named in English.
enum class SystemLanguage {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hindi,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Malay,
  Norwegian,
  Persian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
  Unknown,
};

// The member's name as written above ("Chinese", "SerboCroatian").
std::string_view SystemLanguageName(SystemLanguage language);
// The member whose name is exactly `name` (case-sensitive), if any.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name);
// The device language as a member: Unknown when its name is no member's name.
SystemLanguage DeviceSystemLanguage();

}  // namespace device
