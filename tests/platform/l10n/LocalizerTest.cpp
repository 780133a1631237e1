/*
 * Checks how a Localizer chooses between the tables of its languages and how Text elements show
 * the result through the UI. Some tests install localization into an engine with its UI and step
 * it headlessly; others write small tables into a temporary folder and build a Localizer on them
 * directly, with a preference store or with nullptr in its place. A language change goes in
 * through SetCurrentLanguage or a tapped button, and its effect is read back as text, width, log
 * lines, the stored preference or a transform's position.
 */
#include "platform/l10n/Localizer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/engine/core/Engine.h"
#include "platform/engine/harness/HeadlessRunner.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/InstallUi.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIImage.h"
#include "platform/engine/ui/UiFixture.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/PrefsSystem.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

// Only the save folder differs from the UI tests' own paths, so each test can keep its preferences
// in a temporary folder.
engine::AppPaths Paths(const std::filesystem::path& saveDir) {
  engine::AppPaths paths = ui_test::TestPaths();
  paths.saveDir = saveDir;
  return paths;
}

// Small tables of our own, so the tests do not depend on the shipped wording.
struct Tables {
  // A member is constructed before the constructor's body runs, so the folder is there for the
  // first Write.
  testing_support::TempDir dir;
  explicit Tables(bool withArabic = true) {
    Write("English", "Start = Start\nBack = Back\n");
    Write("Chinese", "Start = 开始\n");  // no "Back": falls back to English
    if (withArabic) Write("Arabic", "Start = ابدأ\nBack = رجوع\n");
  }
  // Opening the stream truncates, so a second Write for a language replaces its whole table
  // instead of adding to it. The temporary stream closes at the end of the statement, so a
  // Localizer built afterwards finds a complete file.
  void Write(const std::string& language, const std::string& content) const {
    std::ofstream(dir.path() / (language + ".txt"), std::ios::binary) << content;
  }
};

TEST(Localizer, TextsWithAKeyFollowTheCurrentLanguage) {
  testing_support::TempDir save;
  engine::Engine engine;
  engine::HeadlessRunner runner(engine);
  prefs::InstallPrefs(engine, save.path());
  auto& localizer = l10n::InstallLocalization(engine, Paths(save.path()));
  auto& canvas = engine.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  auto& label = engine.CreateObject("Label", &canvas.transform());
  engine::RectTransform::Of(label).SetSizeDelta({400, 100});
  auto& text = label.AddComponent<engine::Text>();
  text.translationKey = "Start";
  runner.Step();
  EXPECT_EQ(text.text(), "Start");
  const float englishWidth = text.preferredWidth();

  const std::pair<const char*, const char*> expected[] = {
      {"Chinese", "开始"}, {"Arabic", "ابدأ"}, {"English", "Start"}};
  // English comes last, so the loop also covers the way back from Arabic and leaves the text in
  // its first language.
  for (const auto& [language, shown] : expected) {
    EXPECT_TRUE(localizer.SetCurrentLanguage(language));
    runner.Step();
    EXPECT_EQ(text.text(), shown) << language;
  }
  localizer.SetCurrentLanguage("Chinese");
  // No step runs after the change to Chinese, so the width has to follow the language at the
  // moment it is asked for.
  EXPECT_NE(text.preferredWidth(), englishWidth);  // a fitter sees the new width
}

// A value inside a translated sentence: each language puts it where its "{0}" stands, and
// without a translation the value alone shows.
TEST(Localizer, ATranslationPlacesTheTextsValueAtItsPlaceholder) {
  Tables tables;
  // These three writes replace the constructor's tables, which leaves "Fill" as the only key in
  // each language.
  tables.Write("English", "Fill = Fill to {0}\n");
  tables.Write("Chinese", "Fill = 提升至{0}\n");
  tables.Write("Arabic", "Fill = املأ حتى {0}\n");
  engine::Engine engine;
  engine::HeadlessRunner runner(engine);
  engine::UiSystem& ui = engine::InstallUi(engine, ui_test::TestPaths());
  l10n::Localizer localizer(tables.dir.path(), nullptr);
  // The localizer is handed to the UI by hand here, because InstallLocalization would not read
  // this test's own tables.
  ui.SetTranslator(&localizer);
  auto& label = engine.CreateObject("Label", &engine.CreateObject("Canvas").transform());
  auto& text = label.AddComponent<engine::Text>();
  text.translationKey = "Fill";
  text.SetText("25%");
  const std::pair<const char*, const char*> expected[] = {
      {"English", "Fill to 25%"}, {"Chinese", "提升至25%"}, {"Arabic", "املأ حتى 25%"}};
  for (const auto& [language, shown] : expected) {
    localizer.SetCurrentLanguage(language);
    EXPECT_EQ(text.text(), shown) << language;
  }
  // The loop ended on Arabic, so a new value must appear inside the Arabic sentence without the
  // language being set again.
  text.SetText("40%");
  EXPECT_EQ(text.text(), "املأ حتى 40%");
  // No table has this key. A Text with a value then shows the bare value, where Get would return
  // the key.
  text.translationKey = "Elsewhere";
  testing_support::LogCapture log;
  EXPECT_EQ(text.text(), "40%");
}

TEST(Localizer, MissingTextsFallBackToEnglishThenToTheKey) {
  Tables tables;
  testing_support::LogCapture log;
  l10n::Localizer localizer(tables.dir.path(), nullptr);
  localizer.SetCurrentLanguage("Chinese");
  // The English text equals the key here, so the error count below is what tells the cases apart:
  // "Back" is found in English and adds no error, while "Nowhere" accounts for the single one.
  EXPECT_EQ(localizer.Get("Back"), "Back");
  EXPECT_EQ(localizer.Get("Nowhere"), "Nowhere");
  EXPECT_EQ(localizer.Get("Nowhere"), "Nowhere");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);  // once per language and key
}

TEST(Localizer, AnUnknownLanguageSelectsEnglishAndSaysSo) {
  Tables tables;
  auto store = prefs::PreferenceStore::InMemory();
  l10n::Localizer localizer(tables.dir.path(), store.get());
  // Starting from Arabic makes the fall to English a real change, both in the localizer and in the
  // store.
  localizer.SetCurrentLanguage("Arabic");
  testing_support::LogCapture log;
  // False means the requested language was not selected, yet the call still has an effect: English
  // becomes current and is stored.
  EXPECT_FALSE(localizer.SetCurrentLanguage("French"));
  EXPECT_EQ(localizer.currentLanguage(), "English");
  EXPECT_EQ(store->GetString(l10n::Localizer::kPreferenceKey), "English");
  EXPECT_TRUE(log.Contains("French"));
}

TEST(Localizer, TheLanguageComesBackOnTheNextRun) {
  Tables tables;
  testing_support::TempDir save;
  {
    // The inner block destroys the first localizer and then its store, so the second pair can
    // learn of Arabic only from the save folder.
    auto store = prefs::PreferenceStore::Open(save.path());
    l10n::Localizer first(tables.dir.path(), store.get());
    EXPECT_EQ(first.currentLanguage(), "English");  // nothing kept yet
    first.SetCurrentLanguage("Arabic");
  }
  auto store = prefs::PreferenceStore::Open(save.path());
  l10n::Localizer second(tables.dir.path(), store.get());
  EXPECT_EQ(second.currentLanguage(), "Arabic");
  EXPECT_EQ(second.Get("Start"), "ابدأ");
  EXPECT_FALSE(store->HasKey("LanguageType"));  // the game's own entry is not ours to write
}

TEST(Localizer, BadTablesAndAHandEditedLanguageLogAndFallBack) {
  Tables tables(/*withArabic=*/false);
  tables.Write("Chinese", "Start = 开始\nbroken line\n");
  auto store = prefs::PreferenceStore::InMemory();
  // The value must be in the store before the localizer is built, since the constructor is what
  // reads it and logs it.
  store->SetString(l10n::Localizer::kPreferenceKey, "Klingon");
  testing_support::LogCapture log;
  l10n::Localizer localizer(tables.dir.path(), store.get());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);  // no Arabic file, a bad Chinese line, the kept value
  EXPECT_TRUE(log.Contains("Arabic"));
  EXPECT_TRUE(log.Contains("line 2"));
  EXPECT_EQ(localizer.currentLanguage(), "English");
  localizer.SetCurrentLanguage("Arabic");
  EXPECT_EQ(localizer.Get("Start"), "Start");  // English stands in for the missing table
  localizer.SetCurrentLanguage("Chinese");
  EXPECT_EQ(localizer.Get("Start"), "开始");  // the good lines of a damaged table still count
}

// The interface mirrors in Arabic, and a language picked by a press is laid out in the same
// frame, before it is drawn.
TEST(Localizer, ARightToLeftLanguageMirrorsTheLayoutInTheFrameItIsChosen) {
  testing_support::TempDir save;
  engine::Engine engine;
  engine.screen() = {1080, 1920};
  engine::HeadlessRunner runner(engine);
  prefs::InstallPrefs(engine, save.path());
  auto& localizer = l10n::InstallLocalization(engine, Paths(save.path()));
  auto& canvas = engine.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  auto& icon = engine.CreateObject("Icon", &canvas.transform());
  auto& iconRect = engine::RectTransform::Of(icon);
  // Both anchors sit in the top left corner, so x = 108 counts from the left edge. Mirrored on a
  // screen 1080 wide, it becomes 1080 - 108 = 972.
  iconRect.SetAnchors({0, 1}, {0, 1});
  iconRect.SetSizeDelta({100, 100});
  iconRect.SetAnchoredPosition({108, -108});
  auto& choice = engine.CreateObject("Arabic", &canvas.transform());
  engine::RectTransform::Of(choice).SetSizeDelta({400, 200});  // in the middle: the same both ways
  choice.AddComponent<engine::UIImage>();
  choice.AddComponent<engine::Button>().onClick.AddListener([&] { localizer.SetCurrentLanguage("Arabic"); });
  runner.Step();
  EXPECT_FALSE(localizer.rightToLeft());
  EXPECT_FLOAT_EQ(icon.transform().position().x, 108.0f);

  // The tap lands at the centre of the 1080 by 1920 screen, on the button. No Step follows it, so
  // the frames run by Tap itself must already have mirrored the layout.
  runner.Tap({540, 960});
  EXPECT_TRUE(localizer.rightToLeft());
  // The transform itself, not a read that would lay the element out first.
  EXPECT_FLOAT_EQ(icon.transform().position().x, 1080.0f - 108.0f);

  localizer.SetCurrentLanguage("Chinese");
  runner.Step();
  EXPECT_FALSE(localizer.rightToLeft());
  EXPECT_FLOAT_EQ(icon.transform().position().x, 108.0f);
}

}  // namespace
