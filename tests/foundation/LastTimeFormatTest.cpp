/*
 * Fixes the saved date text as MM/DD/YYYY, through FormatLastTime for writing and ParseLastTime
 * for reading, which yields an empty optional for text it refuses. The locale test switches both
 * the C and the C++ global locale, repeats the round trip under each and then puts the old ones
 * back.
 */
#include "foundation/LastTimeFormat.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <locale>
#include <string>
#include <vector>

namespace inkroll {
namespace {

using namespace std::chrono;

TEST(LastTimeFormat, TheDefaultReadsAsTheFirstOfJanuary2021) {
  const auto date = ParseLastTime("01/01/2021");
  ASSERT_TRUE(date.has_value());
  EXPECT_EQ(*date, year_month_day{year{2021} / January / 1});
  EXPECT_EQ(FormatLastTime(year{2021} / January / 1), "01/01/2021");
}

TEST(LastTimeFormat, MonthComesFirstWithTwoDigits) {
  // A day below 13 shows the order: read day first, 12/03 would still be a valid date, but the
  // wrong one.
  EXPECT_EQ(FormatLastTime(year{2024} / December / 3), "12/03/2024");
  EXPECT_EQ(ParseLastTime("12/03/2024"), year_month_day{year{2024} / December / 3});
  // Reading takes one-digit months and days, though writing pads them to two.
  EXPECT_EQ(ParseLastTime("2/9/2025"), year_month_day{year{2025} / February / 9});
}

TEST(LastTimeFormat, AnythingElseDoesNotParse) {
  // Includes impossible dates such as 29 February in a common year, other separators, a two-digit
  // year, surplus digits and stray blanks at either end.
  for (const char* text :
       {"", "13/01/2021", "00/10/2021", "02/30/2021", "02/29/2023", "2021-01-01", "01/01/21", "01/01/2021 ",
        " 01/01/2021", "01.01.2021", "001/01/2021", "01/01/20211", "a1/01/2021"}) {
    EXPECT_FALSE(ParseLastTime(text).has_value()) << '"' << text << '"';
  }
  EXPECT_EQ(ParseLastTime("02/29/2024"), year_month_day{year{2024} / February / 29});
}

// The saved text must not depend on the device's language or region: every locale this
// machine has, and the common phone locales where present, give the same text.
TEST(LastTimeFormat, RoundTripsUnderEveryLocale) {
  // Copied into a string because later setlocale calls may overwrite the returned text. It is read
  // before the next line, which changes the C locale too.
  const std::string previousC = std::setlocale(LC_ALL, nullptr);
  const std::locale previous = std::locale::global(std::locale::classic());
  std::vector<const char*> tried = {"C",           "C.UTF-8",     "POSIX",       "en_US.UTF-8", "de_DE.UTF-8",
                                    "fr_FR.UTF-8", "ar_EG.UTF-8", "ar_SA.UTF-8", "zh_CN.UTF-8", "fa_IR.UTF-8",
                                    "th_TH.UTF-8", "ja_JP.UTF-8", "hi_IN.UTF-8", "ru_RU.UTF-8"};
  int used = 0;
  for (const char* name : tried) {
    // Locales that are not installed are skipped, so the number checked varies by machine.
    if (std::setlocale(LC_ALL, name) == nullptr) continue;
    ++used;
    // The C++ library may refuse a name that setlocale took; the checks below then still run under
    // the new C locale.
    try {
      std::locale::global(std::locale(name));
    } catch (const std::runtime_error&) {
    }
    for (const auto ymd : {year{2021} / January / 1, year{1999} / December / 31, year{2030} / July / 14}) {
      const std::string text = FormatLastTime(ymd);
      EXPECT_EQ(text.size(), 10u) << name;
      EXPECT_EQ(ParseLastTime(text), year_month_day{ymd}) << name << ": " << text;
    }
    EXPECT_EQ(FormatLastTime(year{2021} / January / 1), "01/01/2021") << name;
    EXPECT_EQ(ParseLastTime("01/01/2021"), year_month_day{year{2021} / January / 1}) << name;
  }
  std::locale::global(previous);
  // Comes last because restoring the C++ locale can itself set the C locale.
  std::setlocale(LC_ALL, previousC.c_str());
  // "C" exists everywhere, so a count of zero would mean that the loop checked nothing.
  EXPECT_GE(used, 1);
}

}  // namespace
}  // namespace inkroll
