/*
 * Checks which language the game starts in and what a change of language stores. The fixture puts
 * an in-memory preference store and a localizer on a bare engine, and StartService adds a fresh
 * service to it. The outcome is read from three places: the static currentLanguage, the library's
 * own language and the stored preference. A stored name outranks the device language; starting
 * without one writes nothing, while ChangeLanguage does write. The device override and the
 * class-wide state outlive the engine, so TearDown clears both.
 */
#include "presentation/Localization.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "foundation/PrefKeys.h"
#include "foundation/Prefs.h"
#include "platform/device/DeviceLanguage.h"
#include "platform/engine/core/Engine.h"
#include "platform/l10n/Localizer.h"
#include "platform/prefs/PrefsSystem.h"
#include "scenes/GameServices.h"
#include "support/LogCapture.h"

namespace inkroll {
namespace {

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    e.AddSystem(std::make_unique<prefs::PrefsSystem>(prefs::PreferenceStore::InMemory()));
    {
      // Tables are not needed to follow the library's language; their absence logs.
      testing_support::LogCapture quiet;
      // The engine owns the localizer; library only borrows it and is valid as long as e lives.
      library = &e.AddSystem(std::make_unique<l10n::Localizer>("no-tables", nullptr));
    }
    inkroll::scenes::ResetClassWideState();
  }
  void TearDown() override {
    device::SetLanguageOverride(std::nullopt);
    inkroll::scenes::ResetClassWideState();
  }
  Localization& StartService() { return e.CreateObject("Localization").AddComponent<Localization>(); }
  prefs::PreferenceStore& store() { return *Prefs(e); }

  engine::Engine e;
  l10n::Localizer* library = nullptr;
};

TEST_F(LocalizationTest, NamesMapToLanguagesByExactComparison) {
  EXPECT_EQ(Localization::StringToEnum("Chinese"), LanguageType::Chinese);
  EXPECT_EQ(Localization::StringToEnum("Arabic"), LanguageType::Arabic);
  EXPECT_EQ(Localization::StringToEnum("English"), LanguageType::English);
  EXPECT_EQ(Localization::StringToEnum("chinese"), LanguageType::English);
  EXPECT_EQ(Localization::StringToEnum(""), LanguageType::English);
}

TEST_F(LocalizationTest, FirstRunFollowsTheDeviceAndStoresNothing) {
  struct Case {
    const char* device;
    LanguageType expected;
  };
  const Case cases[] = {
      {"zh_CN.UTF-8", LanguageType::Chinese},
      {"ar_EG", LanguageType::Arabic},
      {"fr_FR", LanguageType::English},
      {"en_US", LanguageType::English},
  };
  for (const Case& c : cases) {
    device::SetLanguageOverride(c.device);
    // Back to English, so a Chinese or Arabic result has to come from the service just started and
    // not from the row before.
    Localization::currentLanguage = LanguageType::English;
    // No frame is stepped afterwards: adding the component is enough for the language to be
    // chosen.
    StartService();
    EXPECT_EQ(Localization::currentLanguage, c.expected) << c.device;
    EXPECT_EQ(library->currentLanguage(), Localization::LanguageName(c.expected)) << c.device;
    EXPECT_FALSE(Has(store(), PrefKeys::LanguageType)) << c.device;
  }
}

TEST_F(LocalizationTest, StoredChoiceWinsOverTheDevice) {
  struct Case {
    const char* stored;
    LanguageType expected;
  };
  const Case cases[] = {
      {"Arabic", LanguageType::Arabic},
      {"Chinese", LanguageType::Chinese},
      {"English", LanguageType::English},
      {"Klingon", LanguageType::English},  // hand-edited or from another build
      {"", LanguageType::English},
  };
  device::SetLanguageOverride("zh_CN");
  // The device says Chinese and the library Arabic, so an English result cannot have come from
  // either. "Klingon" shows that an unknown stored name means English, not a return to the device
  // language.
  library->SetCurrentLanguage("Arabic");
  for (const Case& c : cases) {
    Write(store(), PrefKeys::LanguageType, c.stored);
    StartService();
    EXPECT_EQ(Localization::currentLanguage, c.expected) << c.stored;
    // The library keeps the language it has; only the game's own copy is restored.
    EXPECT_EQ(library->currentLanguage(), "Arabic") << c.stored;
  }
}

TEST_F(LocalizationTest, PlayersChoiceIsStoredByTheGamesOwnName) {
  Localization& service = StartService();
  service.ChangeLanguage("Chinese");
  EXPECT_EQ(Localization::currentLanguage, LanguageType::Chinese);
  EXPECT_EQ(library->currentLanguage(), "Chinese");
  EXPECT_EQ(Read(store(), PrefKeys::LanguageType), "Chinese");
  // Capture starts after the first change, so what it holds comes from "Deutsch" alone. The game
  // does not know that name: the current language becomes English and "English" is stored, not the
  // text passed in.
  testing_support::LogCapture log;
  service.ChangeLanguage("Deutsch");
  EXPECT_TRUE(log.Contains("Deutsch"));  // the library is handed the name as given
  EXPECT_EQ(Localization::currentLanguage, LanguageType::English);
  EXPECT_EQ(Read(store(), PrefKeys::LanguageType), "English");
}

}  // namespace
}  // namespace inkroll
