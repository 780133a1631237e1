#include <emscripten.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "platform/device/LocaleSource.h"

namespace device {
namespace {

// The browser's most preferred language tag ("ar-EG"), from navigator.languages (or
// navigator.language), as a string the caller frees; null when the browser states none.
// clang-format off
EM_JS(char*, BrowserLanguageTag, (), {
  var list = (typeof navigator !== "undefined" && navigator.languages && navigator.languages.length)
                 ? navigator.languages
                 : [(typeof navigator !== "undefined" && navigator.language) || ""];
  var tag = list[0] || "";
  if (!tag) return 0;
  return stringToNewUTF8(tag);
});
// clang-format on

// The English names ICU gives the languages the engine knows (SystemLanguage.h), by their
// ISO 639 codes, so a browser and a desktop name a language alike.
constexpr std::array<std::pair<std::string_view, std::string_view>, 47> kNames = {{
    {"af", "Afrikaans"},
    {"ar", "Arabic"},
    {"eu", "Basque"},
    {"be", "Belarusian"},
    {"bg", "Bulgarian"},
    {"ca", "Catalan"},
    {"zh", "Chinese"},
    {"cs", "Czech"},
    {"da", "Danish"},
    {"nl", "Dutch"},
    {"en", "English"},
    {"et", "Estonian"},
    {"fo", "Faroese"},
    {"fi", "Finnish"},
    {"fr", "French"},
    {"de", "German"},
    {"el", "Greek"},
    {"he", "Hebrew"},
    {"iw", "Hebrew"},
    {"hi", "Hindi"},
    {"hu", "Hungarian"},
    {"is", "Icelandic"},
    {"id", "Indonesian"},
    {"in", "Indonesian"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"lv", "Latvian"},
    {"lt", "Lithuanian"},
    {"ms", "Malay"},
    {"no", "Norwegian"},
    {"nb", "Norwegian Bokmål"},
    {"nn", "Norwegian Nynorsk"},
    {"fa", "Persian"},
    {"pl", "Polish"},
    {"pt", "Portuguese"},
    {"ro", "Romanian"},
    {"ru", "Russian"},
    {"sh", "Serbo-Croatian"},
    {"sk", "Slovak"},
    {"sl", "Slovenian"},
    {"es", "Spanish"},
    {"sv", "Swedish"},
    {"th", "Thai"},
    {"tr", "Turkish"},
    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
}};

}  // namespace

std::optional<std::string> PlatformLocale() {
  char* tag = BrowserLanguageTag();
  if (tag == nullptr) return std::nullopt;
  std::string out(tag);
  std::free(tag);
  return out;
}

std::string LocaleLanguageName(const std::string& id) {
  std::string code = id.substr(0, id.find_first_of("-_"));
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const auto& [known, name] : kNames) {
    if (known == code) return std::string(name);
  }
  return code;  // as ICU does with a code it cannot name
}

}  // namespace device
