/*
 * Pins down the run's lookup rules and text helpers with tables of expected values: track length,
 * obstacle count and speed by map name, the level caption by language, short forms of large
 * amounts, and the number formed by a string's digits. These are static functions, but speed also
 * depends on GameManager::level and the caption on Localization::currentLanguage. The fixture
 * therefore resets the class-wide state before and after each test.
 */
#include "run/Common.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

#include "presentation/Localization.h"
#include "run/GameManager.h"
#include "scenes/GameServices.h"

namespace inkroll {
namespace {

// Starts from the class-wide state of a new process, on level 1, and leaves it so.
class CommonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    inkroll::scenes::ResetClassWideState();
    // Speeds depend on the map only up to level 50, so the speed table needs a low level to start
    // from.
    GameManager::level = 1;
  }
  void TearDown() override { inkroll::scenes::ResetClassWideState(); }
};

TEST_F(CommonTest, TrackLengthOfEveryMapAtItsFirstAndLastLevel) {
  struct Case {
    const char* scene;
    int level;
    int expected;
  };
  const Case cases[] = {
      {"Map1", 1, 50},
      {"Map1", 5, 90},
      {"Map2", 6, 110},
      {"Map2", 10, 150},
      {"Map3", 11, 190},
      {"Map3", 15, 238},
      {"Map4", 16, 280},
      {"Map4", 20, 336},
      {"Map5", 21, 350},
      {"Map5", 25, 410},
      {"Map6", 26, 425},
      {"Map6", 30, 485},
      {"Map7", 31, 540},
      {"Map7", 35, 604},
      {"Map8", 36, 700},
      {"Map8", 40, 772},
      {"Map9", 41, 890},
      {"Map9", 45, 970},
      {"Map10", 46, 1000},
      {"Map10", 50, 1080},
      // The formula applies to any level, not only the map's own five.
      {"Map1", 12, 160},
      // Unknown names, case-sensitive.
      {"Main", 3, 100},
      {"map6", 26, 100},
      {"", 1, 100},
      {"Map11", 51, 100},
  };
  for (const Case& c : cases) {
    // The two rows of a map show its growth per level. Map1 goes from 50 at level 1 to 90 at level
    // 5, which is 10 a level, so level 12 gives 50 + 11 * 10 = 160. Map3 grows by 12 a level: 190
    // + 4 * 12 = 238. A name that matches no map gives 100 whatever the level.
    EXPECT_EQ(Common::TotalDistance(c.scene, c.level), c.expected) << c.scene << " level " << c.level;
  }
}

TEST_F(CommonTest, ObstacleCountPerMap) {
  const int expected[] = {2, 3, 3, 3, 4, 4, 5, 5, 6, 6};
  for (int map = 1; map <= 10; ++map) {
    // Map names count from 1 and the array from 0: "Map5" is checked against expected[4], which is
    // 4.
    EXPECT_EQ(Common::ObstacleCount("Map" + std::to_string(map)), expected[map - 1]) << map;
  }
  EXPECT_EQ(Common::ObstacleCount("Main"), 2);
}

TEST_F(CommonTest, SpeedPerMapAndAboveLevelFifty) {
  const float expected[] = {4.0f, 4.5f, 5.0f, 6.0f, 7.0f, 7.0f, 7.5f, 8.0f, 8.0f, 8.0f};
  for (int map = 1; map <= 10; ++map) {
    EXPECT_FLOAT_EQ(Common::SpeedByMap("Map" + std::to_string(map)), expected[map - 1]) << map;
  }
  EXPECT_FLOAT_EQ(Common::SpeedByMap("Main"), 5.0f);
  GameManager::level = 50;
  EXPECT_FLOAT_EQ(Common::SpeedByMap("Map1"), 4.0f);
  // Level 50 is the last one where the map decides. From 51 on, Map1 rises from 4 to 7.5 and the
  // unknown name from 5 to the same 7.5, so the level is tested before the name.
  GameManager::level = 51;
  EXPECT_FLOAT_EQ(Common::SpeedByMap("Map1"), 7.5f);
  EXPECT_FLOAT_EQ(Common::SpeedByMap("Main"), 7.5f);
}

TEST_F(CommonTest, LevelCaptionInEachLanguage) {
  Localization::currentLanguage = LanguageType::English;
  EXPECT_EQ(Common::MapLevel(12), "Map Level 12");
  Localization::currentLanguage = LanguageType::Chinese;
  EXPECT_EQ(Common::MapLevel(12), "关卡等级 12");
  Localization::currentLanguage = LanguageType::Arabic;
  EXPECT_EQ(Common::MapLevel(12), "12 مستوى الخريطة");
  // A value outside the enum must still give a caption, and it falls back to the English form.
  Localization::currentLanguage = static_cast<LanguageType>(7);
  EXPECT_EQ(Common::MapLevel(3), "Map Level 3");
}

TEST_F(CommonTest, CompactAmounts) {
  struct Case {
    int value;
    const char* expected;
  };
  const Case cases[] = {
      {0, "0"},
      {9999, "9999"},
      {-42, "-42"},
      {std::numeric_limits<int>::min(), "-2147483648"},
      {10000, "10.0K"},
      {12345, "12.3K"},
      {10250, "10.3K"},  // an exact tie rounds away from zero
      {999999, "1000.0K"},
      {1000000, "1.0M"},
      {1250000, "1.3M"},
      {999999999, "1000.0M"},
      {1000000000, "1.0B"},
      {std::numeric_limits<int>::max(), "2.1B"},
  };
  // The unit is chosen from the unrounded value, and only then is the result rounded to one
  // decimal. 999999 is below a million, so it becomes 999.999 thousand and prints as "1000.0K",
  // not "1.0M". Shortening starts at 10000, and negative amounts are written out in full, even the
  // smallest int.
  for (const Case& c : cases) EXPECT_EQ(Common::GetStrByIntger(c.value), c.expected) << c.value;
}

TEST_F(CommonTest, DigitsFilter) {
  EXPECT_EQ(Common::FilterNumbers("Map10"), 10);
  // Digits are joined across the characters between them, so 1 and 2 become 12, not 3. Leading
  // zeros drop out in the conversion.
  EXPECT_EQ(Common::FilterNumbers("a1b2"), 12);
  EXPECT_EQ(Common::FilterNumbers("Map007"), 7);
  // A string without digits is an error, not 0, so callers must pass a name that holds a number. A
  // number above the int range throws a different exception: 2147483647 is accepted and 2147483648
  // is not.
  EXPECT_THROW(Common::FilterNumbers("Main"), std::invalid_argument);
  EXPECT_THROW(Common::FilterNumbers(""), std::invalid_argument);
  EXPECT_EQ(Common::FilterNumbers("x2147483647"), 2147483647);
  EXPECT_THROW(Common::FilterNumbers("2147483648"), std::out_of_range);
  EXPECT_THROW(Common::FilterNumbers("99999999999999999999999"), std::out_of_range);
}

}  // namespace
}  // namespace inkroll
