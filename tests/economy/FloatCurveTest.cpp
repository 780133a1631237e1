/*
 * Checks a curve built from time and value keys: exact at its keys, flat beyond the first and
 * last, rising between rising ones.
 */
#include "economy/FloatCurve.h"

#include <gtest/gtest.h>

namespace {

TEST(FloatCurve, PassesThroughItsKeysAndHoldsTheEndsOutsideThem) {
  const inkroll::FloatCurve curve({{0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 1.8f}});
  struct Case {
    float time;
    float value;
  };
  for (const Case& c :
       {Case{-1.0f, 0.5f}, Case{0.0f, 0.5f}, Case{0.5f, 1.0f}, Case{1.0f, 1.8f}, Case{3.0f, 1.8f}}) {
    EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.value) << c.time;
  }
  // Rising keys give a rising curve between them.
  float last = curve.Evaluate(0.0f);
  for (float t = 0.05f; t <= 1.0f; t += 0.05f) {
    EXPECT_GT(curve.Evaluate(t), last) << t;
    last = curve.Evaluate(t);
  }
  // A curve with no keys reads as 0, and a constant one ignores the time.
  EXPECT_EQ(inkroll::FloatCurve().Evaluate(0.3f), 0.0f);
  EXPECT_EQ(inkroll::FloatCurve::Constant(2.0f).Evaluate(7.0f), 2.0f);
}

}  // namespace
