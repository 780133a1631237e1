/*
 * Checks how a locale text becomes the English name of a language, which setting decides it, and
 * how names map to the SystemLanguage enumeration. The order of strength is the override set in
 * code, then the variable named by kLanguageEnvVar, LC_ALL, LC_MESSAGES and LANG. The environment
 * and the override are shared by the whole process, so the fixture clears them around each test
 * that uses them.
 */
#include "platform/device/DeviceLanguage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "platform/device/SystemLanguage.h"

namespace device {
namespace {

TEST(DeviceLanguage, LocalesAreNamedByTheirLanguageInEnglish) {
  struct Case {
    const char* locale;
    const char* name;
  };
  // The leading language part decides, and region, script, encoding and modifier are dropped:
  // "zh_TW" and "zh-Hans-CN" both give Chinese. "C" and "POSIX" count as English, and a full name
  // such as "Arabic" passes through.
  for (const Case& c :
       {Case{"zh_CN.UTF-8", "Chinese"}, Case{"zh_TW", "Chinese"}, Case{"zh-Hans-CN", "Chinese"},
        Case{"zh", "Chinese"}, Case{"ar_EG.UTF-8", "Arabic"}, Case{"ar", "Arabic"},
        Case{"fr_FR.UTF-8", "French"}, Case{"fr_CA.UTF-8@euro", "French"}, Case{"de_DE", "German"},
        Case{"ja_JP.eucJP", "Japanese"}, Case{"en_US.UTF-8", "English"}, Case{"C", "English"},
        Case{"C.UTF-8", "English"}, Case{"POSIX", "English"}, Case{"", "English"}, Case{"Chinese", "Chinese"},
        Case{"Arabic", "Arabic"}}) {
    EXPECT_EQ(LanguageDisplayName(c.locale), c.name) << '"' << c.locale << '"';
  }
}

// Runs each case with only the given variables set, restoring the environment afterwards.
class DeviceLanguageEnvironment : public ::testing::Test {
 protected:
  // A variable that DeviceLanguage reads has to be listed here, or the setting of whoever runs the
  // tests would leak into the results.
  static constexpr const char* kVariables[] = {kLanguageEnvVar, "LC_ALL", "LC_MESSAGES", "LANG"};
  void SetUp() override {
    for (const char* v : kVariables) {
      // The value is copied before unsetenv can invalidate it. Variables that were not set get no
      // entry, which tells TearDown to unset them again.
      if (const char* value = std::getenv(v)) saved_[v] = value;
      unsetenv(v);
    }
  }
  void TearDown() override {
    SetLanguageOverride(std::nullopt);
    for (const char* v : kVariables) {
      const auto it = saved_.find(v);
      if (it != saved_.end()) {
        setenv(v, it->second.c_str(), 1);
      } else {
        unsetenv(v);
      }
    }
  }
  std::map<std::string, std::string> saved_;
};

TEST_F(DeviceLanguageEnvironment, ReadsTheUsersLocaleSettingsStrongestFirst) {
  EXPECT_EQ(DeviceLanguage(), "English");
  // Weaker variables stay set as stronger ones are added, so each new answer proves that the
  // stronger one wins.
  setenv("LANG", "fr_FR.UTF-8", 1);
  EXPECT_EQ(DeviceLanguage(), "French");
  setenv("LC_MESSAGES", "ar_EG.UTF-8", 1);
  EXPECT_EQ(DeviceLanguage(), "Arabic");
  setenv("LC_ALL", "zh_CN.UTF-8", 1);
  EXPECT_EQ(DeviceLanguage(), "Chinese");
  setenv("LC_ALL", "", 1);  // an empty setting counts as unset
  EXPECT_EQ(DeviceLanguage(), "Arabic");
}

TEST_F(DeviceLanguageEnvironment, TheOverridesWinOverTheLocale) {
  setenv("LC_ALL", "zh_CN.UTF-8", 1);
  setenv(kLanguageEnvVar, "ar", 1);
  EXPECT_EQ(DeviceLanguage(), "Arabic");
  SetLanguageOverride("French");
  EXPECT_EQ(DeviceLanguage(), "French");
  EXPECT_EQ(DeviceSystemLanguage(), SystemLanguage::French);
  // Clearing the override brings back the variable beneath it, which was set all along.
  SetLanguageOverride(std::nullopt);
  EXPECT_EQ(DeviceLanguage(), "Arabic");
}

TEST_F(DeviceLanguageEnvironment, ALanguageOutsideTheEnumerationIsUnknown) {
  SetLanguageOverride("sw_KE");
  // More languages can be named than the enumeration holds, so Swahili has a display name but no
  // member of its own.
  EXPECT_EQ(DeviceLanguage(), "Swahili");
  EXPECT_EQ(DeviceSystemLanguage(), SystemLanguage::Unknown);
  SetLanguageOverride("zh_CN");
  EXPECT_EQ(DeviceSystemLanguage(), SystemLanguage::Chinese);
}

TEST(SystemLanguage, EveryMemberParsesBackFromItsName) {
  // Relies on the members running from 0 without gaps and on Unknown being the last; one added
  // after it would not be visited.
  for (int i = 0; i <= static_cast<int>(SystemLanguage::Unknown); ++i) {
    const auto language = static_cast<SystemLanguage>(i);
    const std::string_view name = SystemLanguageName(language);
    EXPECT_FALSE(name.empty()) << i;
    EXPECT_EQ(ParseSystemLanguage(name), language) << name;
  }
  EXPECT_EQ(SystemLanguageName(SystemLanguage::Chinese), "Chinese");
}

TEST(SystemLanguage, ParsingIsExactAndCaseSensitive) {
  // There is no trimming or case folding, and a valid display name such as "Swahili" still fails
  // if no member bears it.
  for (const char* name : {"chinese", "CHINESE", " Chinese", "Chinese ", "Norwegian Bokmål", "Swahili", ""}) {
    EXPECT_FALSE(ParseSystemLanguage(name).has_value()) << '"' << name << '"';
  }
}

}  // namespace
}  // namespace device
