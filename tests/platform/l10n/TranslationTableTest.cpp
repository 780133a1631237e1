/*
 * Feeds table text to Parse and checks which entries survive and which lines are reported as
 * problems. A bad line costs that line alone, while a file that cannot be loaded gives no table at
 * all.
 */
#include "platform/l10n/TranslationTable.h"

#include <gtest/gtest.h>

namespace {

TEST(TranslationTable, ReadsKeysAndTextsAndSkipsCommentsAndBlankLines) {
  const auto table = l10n::TranslationTable::Parse(
      "\xEF\xBB\xBF# a comment\n"
      "Start = Start\r\n"
      "\n"
      "  Equation = 1 + 1 = 2  \n"
      "TwoLines = first\\nsecond \\\\ done\n"
      "Arabic = 12 مستوى الخريطة");
  EXPECT_TRUE(table.problems().empty());
  EXPECT_EQ(table.size(), 4u);
  EXPECT_EQ(table.Find("Start"), "Start");
  // The first '=' ends the key, so later ones belong to the text, and outer spaces are trimmed.
  EXPECT_EQ(table.Find("Equation"), "1 + 1 = 2");
  EXPECT_EQ(table.Find("TwoLines"), "first\nsecond \\ done");
  EXPECT_EQ(table.Find("Arabic"), "12 مستوى الخريطة");
  EXPECT_FALSE(table.Find("start").has_value());  // keys are case-sensitive
}

TEST(TranslationTable, MalformedLinesAreReportedWithTheirNumbersAndTheRestSurvives) {
  struct Case {
    const char* line;
    const char* reasonFragment;
  };
  const Case cases[] = {
      {"NoSeparator", "no '='"},       {" = orphan text", "empty key"},
      {"Empty =", "no text"},          {"Escape = bad \\t", "unknown escape"},
      {"Good = again", "given twice"},
  };
  std::string content = "Good = first\n";
  for (const Case& c : cases) content += std::string(c.line) + "\n";
  const auto table = l10n::TranslationTable::Parse(content);
  ASSERT_EQ(table.problems().size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(table.problems()[i].line, static_cast<int>(i) + 2);
    EXPECT_NE(table.problems()[i].reason.find(cases[i].reasonFragment), std::string::npos) << cases[i].line;
  }
  // The earlier text wins over a repeated key.
  EXPECT_EQ(table.Find("Good"), "first");
  EXPECT_EQ(table.size(), 1u);
}

TEST(TranslationTable, AMissingFileIsNoTable) {
  EXPECT_FALSE(l10n::TranslationTable::Load("/nonexistent/English.txt").has_value());
}

}  // namespace
