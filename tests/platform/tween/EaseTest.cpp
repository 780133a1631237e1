#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/tween/Ease.h"

namespace {

using tween::Ease;

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
  for (Ease e : tween::kAllEases) {
    SCOPED_TRACE(std::string(tween::EaseName(e)));
    EXPECT_NEAR(tween::Evaluate(e, 0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(tween::Evaluate(e, 1.0f), 1.0f, 1e-6f);
    // Time outside 0..1 is clamped, never extrapolated.
    EXPECT_EQ(tween::Evaluate(e, -0.5f), tween::Evaluate(e, 0.0f));
    EXPECT_EQ(tween::Evaluate(e, 1.5f), tween::Evaluate(e, 1.0f));
  }
}

TEST(Ease, TheInOutFormsPassTheMiddleAtOneHalf) {
  for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                 Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce}) {
    SCOPED_TRACE(std::string(tween::EaseName(e)));
    EXPECT_NEAR(tween::Evaluate(e, 0.5f), 0.5f, 1e-5f);
  }
}

// A stretch of time over which an ease only rises (or only falls).
struct Segment {
  float from;
  float to;
  bool rising;
};

struct MonotonicCase {
  Ease ease;
  std::vector<Segment> segments;
};

// Turning points: Back turns where its cubic's slope is zero (t = 2c / 3(c + 1) with the
// overshoot c = 1.70158, about 0.42); Bounce turns at the ends of its arcs, whose
// boundaries are multiples of 1/2.75.
constexpr float kBackTurn = 2.0f * 1.70158f / (3.0f * 2.70158f);
constexpr float kB = 1.0f / 2.75f;
// InOutBack's overshoot is 1.525 times larger: it turns at t = c / 3(c + 1) with that c.
constexpr float kBackInOutC = 1.70158f * 1.525f;
constexpr float kBackInOutTurn = kBackInOutC / (3.0f * (kBackInOutC + 1.0f));

const std::vector<MonotonicCase>& MonotonicCases() {
  static const std::vector<MonotonicCase> cases = [] {
    std::vector<MonotonicCase> c;
    for (Ease e :
         {Ease::Linear,     Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InQuad,  Ease::OutQuad,
          Ease::InOutQuad,  Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InQuart, Ease::OutQuart,
          Ease::InOutQuart, Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, Ease::InExpo,  Ease::OutExpo,
          Ease::InOutExpo,  Ease::InCirc,  Ease::OutCirc,  Ease::InOutCirc}) {
      c.push_back({e, {{0.0f, 1.0f, true}}});
    }
    c.push_back({Ease::InBack, {{0.0f, kBackTurn, false}, {kBackTurn, 1.0f, true}}});
    c.push_back({Ease::OutBack, {{0.0f, 1.0f - kBackTurn, true}, {1.0f - kBackTurn, 1.0f, false}}});
    // InOutBack: a steeper cubic squeezed into each half, dipping below 0 and peaking above 1.
    c.push_back({Ease::InOutBack,
                 {{0.0f, kBackInOutTurn, false},
                  {kBackInOutTurn, 1.0f - kBackInOutTurn, true},
                  {1.0f - kBackInOutTurn, 1.0f, false}}});
    c.push_back({Ease::OutBounce,
                 {{0.0f, kB, true},
                  {kB, 1.5f * kB, false},
                  {1.5f * kB, 2.0f * kB, true},
                  {2.0f * kB, 2.25f * kB, false},
                  {2.25f * kB, 2.5f * kB, true},
                  {2.5f * kB, 2.625f * kB, false},
                  {2.625f * kB, 1.0f, true}}});
    c.push_back({Ease::InBounce,
                 {{0.0f, 1.0f - 2.625f * kB, true},
                  {1.0f - 2.625f * kB, 1.0f - 2.5f * kB, false},
                  {1.0f - 2.5f * kB, 1.0f - 2.25f * kB, true},
                  {1.0f - 2.25f * kB, 1.0f - 2.0f * kB, false},
                  {1.0f - 2.0f * kB, 1.0f - 1.5f * kB, true},
                  {1.0f - 1.5f * kB, 1.0f - kB, false},
                  {1.0f - kB, 1.0f, true}}});
    // Elastic: the first swing away from the start and the last one into the end.
    c.push_back({Ease::OutElastic, {{0.0f, 0.13f, true}}});
    c.push_back({Ease::InElastic, {{0.87f, 1.0f, true}}});
    c.push_back({Ease::InOutElastic, {{0.44f, 0.56f, true}}});
    return c;
  }();
  return cases;
}

TEST(Ease, EachSegmentRisesOrFallsThroughout) {
  constexpr int kSamples = 200;
  for (const MonotonicCase& c : MonotonicCases()) {
    for (const Segment& s : c.segments) {
      SCOPED_TRACE(std::string(tween::EaseName(c.ease)) + " from " + std::to_string(s.from) + " to " +
                   std::to_string(s.to));
      float previous = tween::Evaluate(c.ease, s.from);
      for (int i = 1; i <= kSamples; ++i) {
        const float t = s.from + (s.to - s.from) * static_cast<float>(i) / kSamples;
        const float v = tween::Evaluate(c.ease, t);
        if (s.rising) {
          ASSERT_GE(v, previous - 1e-6f) << "at t = " << t;
        } else {
          ASSERT_LE(v, previous + 1e-6f) << "at t = " << t;
        }
        previous = v;
      }
    }
  }
}

TEST(Ease, OvershootStaysWithinEachFamilysReach) {
  struct Reach {
    Ease ease;
    float low;
    float high;
  };
  // Back overshoots by about 10 %, Elastic by at most 40 %, Bounce never leaves 0..1.
  const Reach reaches[] = {
      {Ease::InBack, -0.11f, 1.0f},   {Ease::OutBack, 0.0f, 1.11f},   {Ease::InOutBack, -0.11f, 1.11f},
      {Ease::InElastic, -0.4f, 1.0f}, {Ease::OutElastic, 0.0f, 1.4f}, {Ease::InOutElastic, -0.2f, 1.2f},
      {Ease::InBounce, 0.0f, 1.0f},   {Ease::OutBounce, 0.0f, 1.0f},  {Ease::InOutBounce, 0.0f, 1.0f},
  };
  for (const Reach& r : reaches) {
    SCOPED_TRACE(std::string(tween::EaseName(r.ease)));
    float low = 1.0f;
    float high = 0.0f;
    for (int i = 0; i <= 1000; ++i) {
      const float v = tween::Evaluate(r.ease, static_cast<float>(i) / 1000.0f);
      low = std::min(low, v);
      high = std::max(high, v);
    }
    EXPECT_GE(low, r.low - 1e-5f);
    EXPECT_LE(high, r.high + 1e-5f);
    // And they do overshoot where they should: Back and Elastic leave 0..1.
    if (r.ease != Ease::InBounce && r.ease != Ease::OutBounce && r.ease != Ease::InOutBounce) {
      EXPECT_TRUE(low < -0.01f || high > 1.01f);
    }
  }
}

TEST(Ease, ElasticSettlesWithinItsDecayingEnvelope) {
  // Out: the distance from the end shrinks at least as fast as 2^(-10 t); In mirrors it.
  for (int i = 0; i <= 100; ++i) {
    const float t = static_cast<float>(i) / 100.0f;
    EXPECT_LE(std::fabs(tween::Evaluate(Ease::OutElastic, t) - 1.0f), std::exp2(-10.0f * t) + 1e-6f) << t;
    EXPECT_LE(std::fabs(tween::Evaluate(Ease::InElastic, t)), std::exp2(10.0f * t - 10.0f) + 1e-6f) << t;
  }
}

TEST(Ease, FamiliesMatchTheirFormulasAtOneQuarter) {
  struct Point {
    Ease ease;
    float expected;
  };
  const float q = 0.25f;
  const Point points[] = {
      {Ease::Linear, q},
      {Ease::InQuad, q * q},
      {Ease::OutQuad, 1.0f - (1.0f - q) * (1.0f - q)},
      {Ease::InCubic, q * q * q},
      {Ease::OutQuart, 1.0f - std::pow(1.0f - q, 4.0f)},
      {Ease::InQuint, std::pow(q, 5.0f)},
      {Ease::InOutQuad, 2.0f * q * q},
      {Ease::InSine, 1.0f - std::cos(q * 3.14159265f / 2.0f)},
      {Ease::OutExpo, 1.0f - std::exp2(-10.0f * q)},
      {Ease::InCirc, 1.0f - std::sqrt(1.0f - q * q)},
      {Ease::OutBounce, 7.5625f * q * q},
  };
  for (const Point& p : points) {
    SCOPED_TRACE(std::string(tween::EaseName(p.ease)));
    EXPECT_NEAR(tween::Evaluate(p.ease, q), p.expected, 1e-5f);
  }
}

}  // namespace
