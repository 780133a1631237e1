#include "ads/LoadBackoff.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Failures in a row wait 2 s, doubling up to a minute; a load that succeeds starts over.
TEST(LoadBackoff, WaitsDoubleFromTwoSecondsUpToAMinuteAndASuccessStartsOver) {
  inkroll::LoadBackoff backoff;
  std::vector<float> waits;
  for (int failure = 0; failure < 8; ++failure) waits.push_back(backoff.NextDelay());
  EXPECT_EQ(waits, (std::vector<float>{2.0f, 4.0f, 8.0f, 16.0f, 32.0f, 60.0f, 60.0f, 60.0f}));
  backoff.Reset();  // a load succeeded
  EXPECT_EQ(backoff.NextDelay(), 2.0f);
  EXPECT_EQ(backoff.NextDelay(), 4.0f);
}

}  // namespace
