/*
 * Checks how a string becomes lines of positioned runs, and which font each run is given. A
 * FontLibrary loads the fonts and a TextShaper built on it splits the text by script and
 * direction, orders the runs from left to right and wraps them to a width. The fixture uses the
 * real fonts, so the tests compare widths with each other instead of with fixed numbers. The last
 * tests cover bad UTF-8 and absent font files, which must give a usable result and not a failure.
 */
#include "platform/engine/ui/TextShaper.h"

#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "platform/engine/ui/Utf8.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using engine::FontScript;

struct RunExpectation {
  FontScript script;
  // The run's own direction, which can differ from its line's: digits read left to right inside an
  // Arabic line.
  bool rightToLeft;
  // The run's text stays in logical order. A leading space in an Arabic run is first in the string
  // though it shows at the run's right end.
  std::string text;
};

struct ShapeCase {
  const char* name;
  std::string text;
  bool lineRightToLeft;
  std::vector<RunExpectation> runs;  // visual order, left to right
};

class ShaperFixture : public ::testing::Test {
 protected:
  // Must stay above the shaper: members are built in the order they are declared, and the shaper
  // is built from the fonts.
  engine::FontLibrary fonts{ui_test::TestPaths().Asset("Fonts")};
  engine::TextShaper shaper{fonts};
};

TEST_F(ShaperFixture, CaptionsSplitIntoRunsInVisualOrderWithTheirScriptsFont) {
  const ShapeCase cases[] = {
      {"English", "Map Level 12", false, {{FontScript::Latin, false, "Map Level 12"}}},
      {"Chinese", "关卡等级 12", false, {{FontScript::Cjk, false, "关卡等级 12"}}},
      // Number first in logical order, so it ends up at the right; the words read right to
      // left.
      {"Arabic",
       "12 مستوى الخريطة",
       true,
       {{FontScript::Arabic, true, " مستوى الخريطة"}, {FontScript::Arabic, false, "12"}}},
      {"Arabic inside English",
       "Level مستوى 3",
       false,
       // After Arabic the digit is an Arabic number: it and the space join the
       // right-to-left part, the digit at its left end.
       {{FontScript::Latin, false, "Level "},
        {FontScript::Arabic, false, "3"},
        {FontScript::Arabic, true, "مستوى "}}},
  };
  for (const ShapeCase& c : cases) {
    const engine::TextLayout layout = shaper.Shape(c.text, 40);
    ASSERT_EQ(layout.lines.size(), 1u) << c.name;
    const engine::ShapedLine& line = layout.lines[0];
    EXPECT_EQ(line.rightToLeft, c.lineRightToLeft) << c.name;
    ASSERT_EQ(line.runs.size(), c.runs.size()) << c.name;
    // Each run must start where the one before it ended, so the runs touch without gap or overlap
    // and their widths add up to the layout's width.
    int x = 0;
    for (std::size_t i = 0; i < c.runs.size(); ++i) {
      EXPECT_EQ(line.runs[i].script, c.runs[i].script) << c.name << " run " << i;
      EXPECT_EQ(line.runs[i].rightToLeft, c.runs[i].rightToLeft) << c.name << " run " << i;
      EXPECT_EQ(line.runs[i].text, c.runs[i].text) << c.name << " run " << i;
      EXPECT_EQ(line.runs[i].x, x) << c.name << " run " << i;
      EXPECT_GT(line.runs[i].width, 0) << c.name << " run " << i;
      x += line.runs[i].width;
    }
    EXPECT_EQ(layout.width, x) << c.name;
  }
}

TEST_F(ShaperFixture, LinesStackAndEachTakesItsOwnDirection) {
  const engine::TextLayout layout = shaper.Shape("Coins\n\nمستوى", 40);
  ASSERT_EQ(layout.lines.size(), 3u);
  EXPECT_FALSE(layout.lines[0].rightToLeft);
  EXPECT_TRUE(layout.lines[2].rightToLeft);
  EXPECT_EQ(layout.lines[1].runs.size(), 0u);
  EXPECT_GT(layout.lines[1].ascent, 0);  // an empty line still has a height
  // Lines stack with no extra gap: each top is the previous top plus that line's ascent and
  // descent.
  EXPECT_EQ(layout.lines[2].top, layout.lines[1].top + layout.lines[1].ascent + layout.lines[1].descent);
  EXPECT_EQ(layout.height, layout.lines[2].top + layout.lines[2].ascent + layout.lines[2].descent);
}

TEST_F(ShaperFixture, WidthGrowsWithTheTextAndTheSize) {
  EXPECT_EQ(shaper.Shape("", 40).width, 0);
  EXPECT_LT(shaper.Shape("Map Level 1", 40).width, shaper.Shape("Map Level 12", 40).width);
  const int small = shaper.Shape("关卡等级 12", 20).width;
  const int large = shaper.Shape("关卡等级 12", 40).width;
  // Doubling the size doubles the width only roughly, since glyphs are measured separately at each
  // size; 4 pixels allow for that.
  EXPECT_NEAR(large, 2 * small, 4);
}

TEST_F(ShaperFixture, LongLinesWrapBetweenWordsAndChineseCharactersWithinTheWidth) {
  struct WrapCase {
    const char* name;
    std::string text;
    int maxWidth;
  };
  const WrapCase cases[] = {
      {"English", "Use a life to carry on?", 200},
      {"Chinese", "使用一条生命继续吗？", 130},
      {"Arabic", "هل تريد استخدام حياة للمتابعة؟", 220},
  };
  for (const WrapCase& c : cases) {
    const engine::TextLayout one = shaper.Shape(c.text, 40);
    const engine::TextLayout wrapped = shaper.Shape(c.text, 40, c.maxWidth);
    // Makes sure the text is too wide for the limit, or the checks below would pass without any
    // wrapping.
    ASSERT_GT(one.width, c.maxWidth) << c.name;
    EXPECT_GE(wrapped.lines.size(), 2u) << c.name;
    EXPECT_LE(wrapped.width, c.maxWidth) << c.name;
    std::string joined;
    for (const auto& line : wrapped.lines) {
      // A wrapped line keeps the direction of the unwrapped text and does not work it out afresh
      // from its own words.
      EXPECT_EQ(line.rightToLeft, one.lines[0].rightToLeft) << c.name;
      std::string lineText;
      // The runs are joined in visual order, so for mixed text the result need not equal the
      // source.
      for (const auto& run : line.runs) lineText += run.text;
      EXPECT_FALSE(lineText.starts_with("？")) << c.name << ": closing punctuation begins a line";
      joined += lineText;
    }
    // Nothing lost but the spaces at the breaks.
    std::string expected = c.text;
    std::erase(expected, ' ');
    std::erase(joined, ' ');
    // Only the byte counts are compared, because the order of the runs may differ from the source.
    // Spaces are taken out of both sides first.
    EXPECT_EQ(joined.size(), expected.size()) << c.name;
  }
  // A word wider than the limit stays whole on a line of its own.
  const auto narrow = shaper.Shape("Vibration on", 40, 30);
  // Both words go past 30 pixels or leave no room for the other, so the break falls at the space
  // between them.
  ASSERT_EQ(narrow.lines.size(), 2u);
  EXPECT_EQ(narrow.lines[0].runs[0].text, "Vibration");
}

TEST(Utf8, MalformedBytesReadAsReplacementCharactersAndTheRestSurvives) {
  // The literal is split because a hex escape takes in as many hex digits as follow, and A and B
  // are hex digits. 0xff can never start a character, 0xc0 0xaf is an overlong form and 0xe4 0xb8
  // lacks its third byte. Each bad byte gives one U+FFFD, five in all, and the letters between
  // them survive.
  const std::u32string decoded = engine::Utf8::Decode(
      "\xff"
      "A\xc0\xaf"
      "B\xe4\xb8");
  const std::u32string expected = {0xFFFD, U'A', 0xFFFD, 0xFFFD, U'B', 0xFFFD, 0xFFFD};
  EXPECT_EQ(decoded, expected);
  EXPECT_EQ(engine::Utf8::Encode(engine::Utf8::Decode("关卡 مستوى")), "关卡 مستوى");
}

TEST(FontLibrary, MissingFontsLogOneLineEachAndTextMeasuresNothing) {
  testing_support::LogCapture log;
  engine::FontLibrary fonts("/nonexistent/fonts");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 4u);  // three fonts, then "no font at all"
  EXPECT_TRUE(log.Contains("NotoSansCJK-Regular.ttc"));
  engine::TextShaper shaper(fonts);
  EXPECT_TRUE(shaper.Shape("Map Level 12", 40).empty());
  EXPECT_EQ(fonts.Get(engine::FontScript::Latin, 40), nullptr);
  // Shaping and asking for a font after the failed load add no further errors, so a missing font
  // does not fill the log each time text is drawn.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 4u);
}

TEST(FontLibrary, AMissingScriptFallsBackToAFontThatHasTheGlyphs) {
  // Only the CJK collection: Latin and digits come from it, Arabic draws with what exists.
  testing_support::TempDir dir;
  // A link gives the folder just one font without copying it. The target is made absolute because
  // a relative one would be looked up from the temporary folder.
  std::filesystem::create_symlink(
      std::filesystem::absolute(ui_test::TestPaths().Asset("Fonts/NotoSansCJK-Regular.ttc")),
      dir.path() / "NotoSansCJK-Regular.ttc");
  testing_support::LogCapture log;
  engine::FontLibrary fonts(dir.path());
  // One error for each of the two absent fonts; the "no font at all" line does not appear because
  // one was loaded.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
  engine::TextShaper shaper(fonts);
  const auto layout = shaper.Shape("Map Level 12", 40);
  ASSERT_EQ(layout.lines.size(), 1u);
  ASSERT_EQ(layout.lines[0].runs.size(), 1u);
  // The run reports the font it is drawn with, so Latin text is marked Cjk here.
  EXPECT_EQ(layout.lines[0].runs[0].script, FontScript::Cjk);
  EXPECT_GT(layout.width, 0);
  EXPECT_GT(shaper.Shape("12 مستوى الخريطة", 40).width, 0);  // boxes, but no crash
}

}  // namespace
