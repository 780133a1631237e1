#include "platform/device/DeviceLanguage.h"

#include <cctype>
#include <cstdlib>

#include "platform/device/LocaleSource.h"

namespace device {
namespace {

constexpr const char* kEnglish = "English";

std::optional<std::string>& Override() {
  static std::optional<std::string> value;
  return value;
}

std::optional<std::string> Env(const char* name) {
  const char* v = std::getenv(name);
  if (v == nullptr || *v == '\0') return std::nullopt;
  return std::string(v);
}

// A locale id starts with a two- or three-letter language code ("zh", "fil"), followed by
// nothing or a separator; anything else ("Chinese") is taken as a language name already.
bool LooksLikeLocaleId(std::string_view text) {
  std::size_t letters = 0;
  while (letters < text.size() && std::isalpha(static_cast<unsigned char>(text[letters])) != 0) ++letters;
  if (letters < 2 || letters > 3) return false;
  return letters == text.size() || text[letters] == '_' || text[letters] == '-' || text[letters] == '.' ||
         text[letters] == '@';
}

}  // namespace

std::string LanguageDisplayName(std::string_view localeOrName) {
  std::string id(localeOrName);
  // POSIX form "zh_CN.UTF-8@modifier": the code set and modifier say nothing about language.
  id = id.substr(0, id.find_first_of(".@"));
  if (id.empty() || id == "C" || id == "POSIX") return kEnglish;
  if (!LooksLikeLocaleId(id)) return std::string(localeOrName);

  const std::string name = LocaleLanguageName(id);
  return name.empty() ? kEnglish : name;
}

std::string DeviceLanguage() {
  if (const auto& forced = Override()) return LanguageDisplayName(*forced);
  if (auto env = Env(kLanguageEnvVar)) return LanguageDisplayName(*env);
  if (auto locale = PlatformLocale()) return LanguageDisplayName(*locale);
  return kEnglish;
}

void SetLanguageOverride(std::optional<std::string> localeOrName) {
  Override() = std::move(localeOrName);
}

}  // namespace device
