/*
 * Pins down the text form in which integer arrays are saved: decimals joined by bars, written by
 * SetIntArray and read by GetIntArray through a preference store. DecodeIntArray is also called
 * directly to fix which texts are accepted and which of two errors a bad one raises. In-memory
 * stores keep the tests apart from each other and from the disk.
 */
#include "foundation/IntArrayPrefs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/prefs/PreferenceStore.h"

namespace inkroll {
namespace {

TEST(IntArrayPrefs, ArraysAreStoredAsBarSeparatedDecimalsAndReadBack) {
  struct Case {
    std::vector<int> values;
    const char* text;
  };
  const std::vector<int> firstRunLines = {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  // The table includes a single value, which gets no bar, and both ends of the int range. The
  // smallest int is written as a difference because 2147483648 does not fit an int.
  for (const Case& c :
       {Case{{2, 0, 1}, "2|0|1"}, Case{{5}, "5"}, Case{firstRunLines, "2|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0"},
        Case{{-3, 2147483647, -2147483647 - 1}, "-3|2147483647|-2147483648"}}) {
    auto store = prefs::PreferenceStore::InMemory();
    EXPECT_TRUE(SetIntArray(*store, PrefKeys::LineArray, c.values));
    EXPECT_EQ(store->GetString("LineArray"), c.text);
    EXPECT_EQ(GetIntArray(*store, PrefKeys::LineArray), c.values) << c.text;
  }
}

TEST(IntArrayPrefs, AnEmptyArrayWritesNothingAndAnAbsentKeyReadsEmpty) {
  auto store = prefs::PreferenceStore::InMemory();
  EXPECT_TRUE(GetIntArray(*store, "BallArray").empty());
  EXPECT_FALSE(SetIntArray(*store, "BallArray", std::vector<int>{}));
  EXPECT_FALSE(store->HasKey("BallArray"));

  const std::vector<int> owned = {2, 1, 0};
  ASSERT_TRUE(SetIntArray(*store, "BallArray", owned));
  // An empty array is refused even over an existing value, so it cannot be used to clear a key.
  EXPECT_FALSE(SetIntArray(*store, "BallArray", std::vector<int>{}));
  EXPECT_EQ(GetIntArray(*store, "BallArray"), owned);
}

TEST(IntArrayPrefs, PiecesFollowStandardIntegerParsing) {
  // Blanks around a piece, a plus sign and leading zeros are accepted, and -0 reads as 0.
  EXPECT_EQ(DecodeIntArray(" 7 |+3|-0|\t12\n"), (std::vector<int>{7, 3, 0, 12}));
  EXPECT_EQ(DecodeIntArray("007"), (std::vector<int>{7}));
}

TEST(IntArrayPrefs, DamagedTextRaisesAFormatError) {
  // Covers empty pieces at the start, middle and end, signs without digits, blanks inside a
  // number, other notations and digits outside ASCII.
  for (const char* text :
       {"", "1||2", "|1", "1|", "|", "a", "1|x|2", "-", "+", " ", "1 2", "- 5", "0x10", "1.5", "1e3", "٣"}) {
    EXPECT_THROW(DecodeIntArray(text), IntArrayFormatError) << '"' << text << '"';
  }
}

TEST(IntArrayPrefs, NumbersOutsideTheIntRangeRaiseAnOverflowError) {
  // 2147483648 and -2147483649 lie one step beyond each end of the range; a good first piece does
  // not save the text.
  for (const char* text :
       {"2147483648", "-2147483649", "1|99999999999999999999999", "-99999999999999999999"}) {
    EXPECT_THROW(DecodeIntArray(text), IntArrayOverflowError) << text;
  }
}

TEST(IntArrayPrefs, AnErrorQuotesOnlyTheStartOfALongText) {
  // This text is 2 + 1,000,000 + 1 = 1,000,003 bytes long. The handler catches std::exception, so
  // either error type may be raised.
  const std::string pieces = "1|" + std::string(1'000'000, '7') + "x";
  const std::string bars = std::string(1'000'000, '|');
  for (const std::string& text : {pieces, bars}) {
    try {
      DecodeIntArray(text);
      ADD_FAILURE() << "no error for a text of " << text.size() << " bytes";
    } catch (const std::exception& error) {
      EXPECT_LT(std::string(error.what()).size(), 200u);
      EXPECT_NE(std::string(error.what()).find(std::to_string(text.size()) + " bytes"), std::string::npos)
          << error.what();
    }
  }
}

TEST(IntArrayPrefs, ReadingADamagedStoredValueRaisesToTheCaller) {
  auto store = prefs::PreferenceStore::InMemory();
  store->SetString("LineArray", "2||0");
  EXPECT_THROW(GetIntArray(*store, "LineArray"), IntArrayFormatError);
  // A key that holds an empty text is damaged, unlike an absent key, which reads as an empty
  // array.
  store->SetString("LineArray", "");
  EXPECT_THROW(GetIntArray(*store, "LineArray"), IntArrayFormatError);
  store->SetInt("LineArray", 2);  // a key of another kind reads as an empty text
  EXPECT_THROW(GetIntArray(*store, "LineArray"), IntArrayFormatError);
}

}  // namespace
}  // namespace inkroll
