#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <cstdlib>

#include "platform/device/LocaleSource.h"

namespace device {
namespace {

// The user's locale settings, strongest first, as the C library reads them for messages.
constexpr const char* kLocaleVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

// "zh_CN" is an ICU id as it stands; "zh-Hans-CN" is a language tag.
icu::Locale ToLocale(const std::string& id) {
  if (id.find('-') == std::string::npos) return icu::Locale(id.c_str());
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale tagged = icu::Locale::forLanguageTag(id, status);
  return U_SUCCESS(status) ? tagged : icu::Locale(id.c_str());
}

}  // namespace

std::optional<std::string> PlatformLocale() {
  for (const char* variable : kLocaleVariables) {
    const char* v = std::getenv(variable);
    if (v != nullptr && *v != '\0') return std::string(v);
  }
  return std::nullopt;
}

std::string LocaleLanguageName(const std::string& id) {
  icu::UnicodeString name;
  ToLocale(id).getDisplayLanguage(icu::Locale::getUS(), name);
  std::string out;
  name.toUTF8String(out);
  return out;
}

}  // namespace device
