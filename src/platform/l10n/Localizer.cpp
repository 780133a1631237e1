/*
 * Loads one table per language up front and answers lookups from memory, so switching language
 * reads no file. The constructor fills tables_ in the order of kLanguages and restores the kept
 * choice; Translate then looks in the current table and next in the English one.
 * SetCurrentLanguage changes current_ and raises revision_, the number by which a reader can tell
 * that texts it fetched earlier are out of date.
 */
#include "platform/l10n/Localizer.h"

#include <algorithm>
#include <memory>

#include "platform/engine/core/AppPaths.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/InstallUi.h"
#include "platform/engine/ui/UiSystem.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/PrefsSystem.h"

namespace l10n {

Localizer::Localizer(const std::filesystem::path& tablesDir, prefs::PreferenceStore* store)
    : engine::EngineSystem(engine::SystemPlace::kLocalization), store_(store) {
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    const auto file = tablesDir / (std::string(kLanguages[i]) + std::string(kFileExtension));
    auto loaded = TranslationTable::Load(file);
    if (!loaded) {
      engine::Log::Error("L10N", "cannot read the " + std::string(kLanguages[i]) + " texts at " +
                                     file.string() + "; that language shows English");
      // The slot keeps its default, empty table, so a lookup in it misses and Translate goes on to
      // the English one.
      continue;
    }
    if (!loaded->problems().empty()) {
      const auto& first = loaded->problems().front();
      engine::Log::Error("L10N", file.string() + ": " + std::to_string(loaded->problems().size()) +
                                     " line(s) skipped, the first at line " + std::to_string(first.line) +
                                     " (" + first.reason + ")");
    }
    tables_[i] = std::move(*loaded);
  }
  if (store_ != nullptr && store_->HasKey(kPreferenceKey)) {
    const std::string kept = store_->GetString(kPreferenceKey, kDefaultLanguage);
    if (IsKnownLanguage(kept)) {
      // Set directly rather than through SetCurrentLanguage: revision_ stays at 1 and nothing is
      // written back to the store.
      current_ = kept;
    } else {
      engine::Log::Error("L10N", "the kept language \"" + kept + "\" is not one of ours; using English");
    }
  }
}

Localizer* Localizer::Find(const engine::Engine& engine) {
  return engine.GetSystem<Localizer>();
}

bool Localizer::IsKnownLanguage(std::string_view name) {
  return std::find(kLanguages.begin(), kLanguages.end(), name) != kLanguages.end();
}

std::size_t Localizer::IndexOf(std::string_view language) const {
  const auto it = std::find(kLanguages.begin(), kLanguages.end(), language);
  // An unknown name gives 0, the place of English in kLanguages, so table() has a valid index for
  // whatever it is asked; English must stay first.
  return it == kLanguages.end() ? 0 : static_cast<std::size_t>(it - kLanguages.begin());
}

bool Localizer::SetCurrentLanguage(std::string_view name) {
  const bool known = IsKnownLanguage(name);
  if (!known) engine::Log::Error("L10N", "unknown language \"" + std::string(name) + "\"; using English");
  // With Arabic restored at start, "French" becomes "English" here: current_ changes, revision_
  // goes from 1 to 2 and the result is false. Choosing the current language again leaves revision_
  // alone.
  const std::string chosen(known ? name : kDefaultLanguage);
  if (chosen != current_) {
    current_ = chosen;
    ++revision_;
  }
  // Written even when the language did not change, which replaces an unknown name that the
  // constructor found and left in the store.
  if (store_ != nullptr) store_->SetString(kPreferenceKey, current_);
  return known;
}

bool Localizer::rightToLeft() const {
  return std::find(kRightToLeftLanguages.begin(), kRightToLeftLanguages.end(), current_) !=
         kRightToLeftLanguages.end();
}

const TranslationTable& Localizer::table(std::string_view language) const {
  return tables_[IndexOf(language)];
}

std::optional<std::string> Localizer::Translate(std::string_view key) const {
  if (auto text = table(current_).Find(key)) return std::string(*text);
  if (auto text = table(kDefaultLanguage).Find(key)) return std::string(*text);
  if (reportedMissing_.emplace(current_, std::string(key)).second) {
    engine::Log::Error("L10N", "no text for \"" + std::string(key) + "\" in " + current_ + " or English");
  }
  return std::nullopt;
}

std::string Localizer::Get(std::string_view key) const {
  return Translate(key).value_or(std::string(key));
}

Localizer& InstallLocalization(engine::Engine& engine, const engine::AppPaths& paths) {
  // A repeated call returns the installed localizer and ignores `paths`.
  if (Localizer* existing = Localizer::Find(engine)) return *existing;
  engine::UiSystem& ui = engine::InstallUi(engine, paths);
  auto& localizer = engine.AddSystem(std::make_unique<Localizer>(
      paths.Asset(std::string(Localizer::kTablesFolder)), prefs::StoreOf(engine)));
  ui.SetTranslator(&localizer);
  return localizer;
}

}  // namespace l10n
