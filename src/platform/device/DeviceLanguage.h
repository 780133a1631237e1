#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace device {

// The environment variable that overrides the device language, e.g. INKROLL_LANGUAGE=zh
// or INKROLL_LANGUAGE=Arabic.
inline constexpr const char* kLanguageEnvVar = "INKROLL_LANGUAGE";

// The English name of the device's language ("Chinese", "Arabic", "French"), the way the
// phone's locale service names it. Taken, in order, from the override set below, from
// INKROLL_LANGUAGE, and from the user's locale settings (LC_ALL, LC_MESSAGES, LANG).
// "C", "POSIX" or no setting at all mean English.
std::string DeviceLanguage();

// The English name of a locale's language: "zh_CN.UTF-8" and "zh-Hans" give "Chinese".
// A value that is already a language name ("Chinese") is returned as it is. An unknown
// code gives the code itself, as the locale service does.
std::string LanguageDisplayName(std::string_view localeOrName);

// Overrides the device language (a command-line option, a test); nullopt removes the
// override. Call it from the main thread before anything reads the device language.
void SetLanguageOverride(std::optional<std::string> localeOrName);

}  // namespace device
