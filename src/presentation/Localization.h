#pragma once

#include <string>
#include <string_view>

#include "foundation/Singleton.h"
#include "presentation/LanguageType.h"

namespace inkroll {

// Decides the interface language: the player's stored choice, else the device language.
// It tells the localisation library (which swaps the interface texts) and keeps the
// current language class-wide for the game's own texts (the level caption).
class Localization : public Singleton<Localization> {
 public:
  static inline LanguageType currentLanguage = LanguageType::English;
  // Back to English: the state a new process starts with.
  static void ResetClassWideState() { currentLanguage = LanguageType::English; }

  // Applies the device language: Chinese or Arabic when its English name contains that
  // word, English otherwise. Stores nothing.
  static void GetLanguage(engine::Engine& engine);
  // Applies the player's choice and stores it under "LanguageType". The library gets the
  // name as given; the game's own language and the stored choice fall back to English for
  // a name outside the three.
  void ChangeLanguage(const std::string& name);
  // "Chinese", "English" and "Arabic" by exact comparison; anything else is English.
  static LanguageType StringToEnum(std::string_view value);
  // The name the library and the store use for a language.
  static std::string_view LanguageName(LanguageType language);

 protected:
  void Awake() override { LanguageInit(); }

 private:
  void LanguageInit();
  static void SetLibraryLanguage(engine::Engine& engine, std::string_view name);
};

}  // namespace inkroll
