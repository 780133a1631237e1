#pragma once

#include <optional>
#include <string>

namespace device {

// The two things the device language is made of that each platform has its own way to
// answer (LocaleSource.native.cpp with the C library's variables and ICU,
// LocaleSource.web.cpp with the browser's language list and a table).

// The user's preferred locale as the platform states it ("zh_CN.UTF-8", "ar-EG"), if any.
std::optional<std::string> PlatformLocale();

// The English name of the language of a locale id ("zh_CN", "zh-Hans-CN", "ar"); empty
// when nothing names it. The id has no code set or modifier.
std::string LocaleLanguageName(const std::string& id);

}  // namespace device
