// The shipped translation tables: the same keys in every language, nothing malformed, and
// every character drawable by the game's fonts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/engine/ui/FontLibrary.h"
#include "platform/engine/ui/UiFixture.h"
#include "platform/engine/ui/Utf8.h"
#include "platform/l10n/Localizer.h"
#include "platform/l10n/TranslationTable.h"

namespace {

std::filesystem::path SourceTables() {
  return ui_test::SourceDir() / "data/l10n";
}

// A missing table is recorded as a failure and replaced by an empty one, so the caller carries on
// and can report the other languages too. ASSERT_TRUE would not compile here, because it needs a
// function returning void.
l10n::TranslationTable LoadShipped(std::string_view language) {
  const auto file = SourceTables() / (std::string(language) + std::string(l10n::Localizer::kFileExtension));
  auto table = l10n::TranslationTable::Load(file);
  EXPECT_TRUE(table.has_value()) << file;
  return table.value_or(l10n::TranslationTable{});
}

TEST(ShippedTables, EveryKeyExistsInAllThreeLanguagesAndNoLineIsMalformed) {
  const auto english = LoadShipped("English");
  // With an empty English table the check for lacking keys would pass without looking at anything.
  ASSERT_GT(english.size(), 0u);
  for (std::string_view language : l10n::Localizer::kLanguages) {
    const auto table = LoadShipped(language);
    for (const auto& p : table.problems())
      ADD_FAILURE() << language << " line " << p.line << ": " << p.reason;
    // Looked at from both sides: this loop finds keys a language lacks, the next finds keys
    // English does not have. Together they make the key sets equal.
    for (const auto& key : english.Keys()) EXPECT_TRUE(table.Contains(key)) << language << " lacks " << key;
    for (const auto& key : table.Keys())
      EXPECT_TRUE(english.Contains(key)) << language << " has extra " << key;
  }
}

TEST(ShippedTables, EveryCharacterHasAGlyphInTheGamesFonts) {
  engine::FontLibrary fonts(ui_test::AssetsDir() / "Fonts");
  // Stops here when no font could be loaded, instead of reporting each character as undrawable.
  ASSERT_TRUE(fonts.anyAvailable());
  for (std::string_view language : l10n::Localizer::kLanguages) {
    const auto table = LoadShipped(language);
    for (const auto& key : table.Keys()) {
      // The key comes from this same table, so Find has a value to dereference.
      for (char32_t cp : engine::Utf8::Decode(*table.Find(key))) {
        // Starts from the character's natural script and takes the one Resolve settles on, which
        // is then asked for the glyph. A newline, written as an escape in the tables, breaks the
        // line and needs no glyph.
        const engine::FontScript script = fonts.Resolve(cp, engine::FontLibrary::NaturalScript(cp));
        EXPECT_TRUE(fonts.Provides(script, cp) || cp == U'\n')
            << language << " " << key << ": U+" << std::hex << static_cast<unsigned>(cp);
      }
    }
  }
}

}  // namespace
