/*
 * Pins down the conversions between numbers and text: ParseDouble must take a whole text or reject
 * it, and ShortestText must give exact strings for floats and doubles.
 */
#include "platform/engine/core/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct ParseCase {
  const char* text;
  bool parses;
  double value;
};

class ParseDoubleCases : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseDoubleCases, ReadsTheWholeTextOrNothing) {
  const auto c = GetParam();
  // No case parses to -7, so finding it afterwards shows that a rejected text left the output
  // untouched.
  double out = -7.0;
  EXPECT_EQ(engine::ParseDouble(c.text, out), c.parses) << c.text;
  EXPECT_EQ(out, c.parses ? c.value : -7.0) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseDoubleCases,
                         ::testing::Values(ParseCase{"1.5", true, 1.5}, ParseCase{"-0.25", true, -0.25},
                                           ParseCase{"1e3", true, 1000.0}, ParseCase{"500", true, 500.0},
                                           ParseCase{"", false, 0}, ParseCase{" 1", false, 0},
                                           ParseCase{"+1", false, 0}, ParseCase{"0x10", false, 0},
                                           ParseCase{"1.5x", false, 0}, ParseCase{"1 ", false, 0}));

TEST(ShortestText, IsTheShortestTextThatReadsBack) {
  EXPECT_EQ(engine::ShortestText(12.5f), "12.5");
  EXPECT_EQ(engine::ShortestText(3.0f), "3");
  // This one has to be shortened as a float: widened to double, 0.1f needs 0.10000000149011612 to
  // read back, not "0.1".
  EXPECT_EQ(engine::ShortestText(0.1f), "0.1");
  EXPECT_EQ(engine::ShortestText(0.1), "0.1");
  EXPECT_EQ(engine::ShortestText(1e20), "1e+20");
  EXPECT_EQ(engine::ShortestText(-1.5e-7), "-1.5e-07");
  EXPECT_EQ(engine::ShortestText(123456.0f), "123456");
}

}  // namespace
