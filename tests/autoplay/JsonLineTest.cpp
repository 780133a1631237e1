/*
 * Pins the exact text JsonLine builds: chained calls add members in call order, and str() gives
 * the whole object, braces included.
 */
#include "autoplay/JsonLine.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using inkroll::autoplay::JsonLine;

TEST(JsonLine, WritesEachKindOfMemberInOrder) {
  const JsonLine line = JsonLine()
                            .Text("outcome", "finished")
                            .Int("seed", 4294967295u)
                            .Fixed("seconds", 8.255, 2)
                            .Fixed("length", 180.4, 0)
                            .Bool("road", false)
                            .Ints("owned", {0, 3})
                            .Ints("none", {});
  // The seed is the largest unsigned 32-bit value, which would print as -1 if narrowed to a signed
  // int; zero decimals turn 180.4 into 180 with no point.
  EXPECT_EQ(line.str(), R"({"outcome":"finished","seed":4294967295,"seconds":8.26,"length":180,"road":false,)"
                        R"("owned":[0,3],"none":[]})");
}

TEST(JsonLine, EscapesTextsSoThatALineStaysOneValidObject) {
  // The input has a backslash before a plain n and then a real newline: the first becomes a
  // doubled backslash, the second an escape.
  EXPECT_EQ(JsonLine().Text("stuck", "the \"title\"\\n\nend\t\x01").str(),
            R"({"stuck":"the \"title\"\\n\nend\t\u0001"})");
}

TEST(JsonLine, WritesNullForNumbersJsonCannotHold) {
  EXPECT_EQ(JsonLine()
                .Fixed("nan", std::numeric_limits<double>::quiet_NaN(), 2)
                .Fixed("inf", std::numeric_limits<double>::infinity(), 1)
                .str(),
            R"({"nan":null,"inf":null})");
}

TEST(JsonLine, MergesAnotherLinesMembersAfterItsOwn) {
  const JsonLine skins = JsonLine().Int("ballSkin", 3);
  EXPECT_EQ(JsonLine().Int("plays", 2).Merge(skins).str(), R"({"plays":2,"ballSkin":3})");
  // An empty side on either end of a merge must add no stray comma.
  EXPECT_EQ(JsonLine().Merge(skins).str(), R"({"ballSkin":3})");
  EXPECT_EQ(JsonLine().Int("plays", 2).Merge(JsonLine()).str(), R"({"plays":2})");
  EXPECT_EQ(JsonLine().str(), "{}");
}

}  // namespace
