/*
 * Keeps two settings in step: the library's language, set by name, and currentLanguage, an enum
 * value. Waking restores a stored choice or, without one, detects the device language. Of the
 * paths here only ChangeLanguage writes the store, so a merely detected language is detected again
 * at the next start.
 */
#include "presentation/Localization.h"

#include "foundation/PrefKeys.h"
#include "foundation/Prefs.h"
#include "platform/device/SystemLanguage.h"
#include "platform/l10n/Localizer.h"

namespace inkroll {

void Localization::LanguageInit() {
  const prefs::PreferenceStore* store = Prefs(engine());
  if (!Has(store, PrefKeys::LanguageType)) {
    GetLanguage(engine());
    return;
  }
  // The library keeps its own language between runs; only the game's copy is restored.
  currentLanguage = StringToEnum(Read(store, PrefKeys::LanguageType));
}

void Localization::GetLanguage(engine::Engine& engine) {
  const std::string_view device = device::SystemLanguageName(device::DeviceSystemLanguage());
  LanguageType language = LanguageType::English;
  // A search inside the name, unlike StringToEnum's exact test: a name such as "ChineseSimplified"
  // has to count as Chinese here.
  if (device.find("Chinese") != std::string_view::npos) {
    language = LanguageType::Chinese;
  } else if (device.find("Arabic") != std::string_view::npos) {
    language = LanguageType::Arabic;
  }
  SetLibraryLanguage(engine, LanguageName(language));
  currentLanguage = language;
}

void Localization::ChangeLanguage(const std::string& name) {
  SetLibraryLanguage(engine(), name);
  currentLanguage = StringToEnum(name);
  // Stores the name of the parsed value instead of the argument, so LanguageInit later reads back
  // one of the three known names.
  Write(Prefs(engine()), PrefKeys::LanguageType, LanguageName(currentLanguage));
}

LanguageType Localization::StringToEnum(std::string_view value) {
  if (value == "Chinese") return LanguageType::Chinese;
  if (value == "Arabic") return LanguageType::Arabic;
  return LanguageType::English;
}

std::string_view Localization::LanguageName(LanguageType language) {
  switch (language) {
    case LanguageType::Chinese:
      return "Chinese";
    case LanguageType::Arabic:
      return "Arabic";
    // Leaves the switch for the shared return, which also names a value outside the enum.
    case LanguageType::English:
      break;
  }
  return "English";
}

void Localization::SetLibraryLanguage(engine::Engine& engine, std::string_view name) {
  // Without an installed library only the game's own texts follow.
  if (l10n::Localizer* library = l10n::Localizer::Find(engine)) {
    library->SetCurrentLanguage(name);
  } else {
    engine.ReportMissing("L10N", "localisation library",
                         "no localisation library was installed; the interface's texts keep their language");
  }
}

}  // namespace inkroll
