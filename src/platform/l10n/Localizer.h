#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/core/AppPaths.h"
#include "platform/engine/core/EngineSystem.h"
#include "platform/engine/ui/TextTranslator.h"
#include "platform/l10n/TranslationTable.h"

namespace engine {
class Engine;
}
namespace prefs {
class PreferenceStore;
}

namespace l10n {

// The interface language and its texts. The tables are one file per language in the
// assets' "L10n" folder, sharing their keys; every Text with a translation key shows the
// current language's text and changes with it. The current language is kept in the
// preference store under an entry of its own, so it comes back on the next run.
//
// A key missing from the current language shows the English text; one missing from every
// table shows the text the scene gave (and logs once per language and key). A missing or
// damaged table logs one line and its language falls back to English.
class Localizer : public engine::EngineSystem, public engine::TextTranslator {
 public:
  static constexpr std::array<std::string_view, 3> kLanguages = {"English", "Chinese", "Arabic"};
  static constexpr std::string_view kDefaultLanguage = "English";
  // The languages that read right to left: the whole interface is mirrored in them.
  static constexpr std::array<std::string_view, 1> kRightToLeftLanguages = {"Arabic"};
  // The library's own preference entry (the game's "LanguageType" is the game's).
  static constexpr std::string_view kPreferenceKey = "L10nCurrentLanguage";
  static constexpr std::string_view kTablesFolder = "L10n";  // under the assets
  static constexpr std::string_view kFileExtension = ".txt";

  // Reads the tables from `tablesDir`; restores the language kept in `store` (may be null:
  // nothing is kept).
  Localizer(const std::filesystem::path& tablesDir, prefs::PreferenceStore* store);

  static Localizer* Find(const engine::Engine& engine);

  // Switches every localised text to the named language ("English", "Chinese", "Arabic")
  // and keeps the choice. Another name logs one line and selects English; returns whether
  // the name was known.
  bool SetCurrentLanguage(std::string_view name);
  const std::string& currentLanguage() const { return current_; }
  static bool IsKnownLanguage(std::string_view name);

  // The current language's text for `key` (English when the language lacks it).
  std::optional<std::string> Translate(std::string_view key) const override;
  // Translate, or the key itself when no table has it.
  std::string Get(std::string_view key) const;
  std::uint64_t revision() const override { return revision_; }
  bool rightToLeft() const override;

  const TranslationTable& table(std::string_view language) const;

 private:
  std::size_t IndexOf(std::string_view language) const;

  std::array<TranslationTable, kLanguages.size()> tables_;
  prefs::PreferenceStore* store_;
  std::string current_{kDefaultLanguage};
  std::uint64_t revision_ = 1;
  mutable std::set<std::pair<std::string, std::string>, std::less<>> reportedMissing_;
};

// Installs the localiser with the tables from the assets' "L10n" folder and the engine's
// preference store, and connects it to the UI's texts (installing the UI if needed).
Localizer& InstallLocalization(engine::Engine& engine, const engine::AppPaths& paths);

}  // namespace l10n
