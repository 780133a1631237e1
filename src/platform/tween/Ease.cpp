/*
 * Turns a time fraction into an eased fraction with pure functions that share no state, so calls
 * may come in any order. Evaluate clamps the input and picks the formula in a switch; the power
 * curves share three helpers, while Bounce, Expo and Elastic have functions of their own. Out
 * curves are the In curves turned half a turn, 1 - f(1 - t), and InOut curves join two half-size
 * pieces at (0.5, 0.5). EaseName is a separate switch over the same enum, so a new ease needs a
 * case in both.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tween {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Overshoot of the Back eases: about 10 % past the end.
constexpr float kBackOvershoot = 1.70158f;
// About 2.595. InOutBack halves the height of each piece, which would halve the overshoot too; the
// larger constant brings it back to about 10 %.
constexpr float kBackOvershootInOut = kBackOvershoot * 1.525f;
// One oscillation of Elastic every 0.3 of the time (0.45 for InOut), as one full swing.
constexpr float kElasticPhase = 2.0f * kPi / 3.0f;
constexpr float kElasticPhaseInOut = 2.0f * kPi / 4.5f;

// Plain repeated multiplication, exact enough for the small exponents used here; an exponent of 0
// or less gives 1.
float Power(float t, int exponent) {
  float r = 1.0f;
  for (int i = 0; i < exponent; ++i) r *= t;
  return r;
}

// The In, Out and InOut forms of t^n.
float InPower(float t, int n) {
  return Power(t, n);
}
float OutPower(float t, int n) {
  // For t = 0.5 and n = 2 this is 1 - 0.25 = 0.75: ahead of time, slowing towards the end.
  return 1.0f - Power(1.0f - t, n);
}
float InOutPower(float t, int n) {
  // The factor 2^(n-1) makes the halves meet: for n = 3 at t = 0.5 the left form gives 4 * 0.125 =
  // 0.5 and the right one 1 - 1 * 0.5 = 0.5.
  return t < 0.5f ? Power(2.0f, n - 1) * Power(t, n) : 1.0f - Power(-2.0f * t + 2.0f, n) * 0.5f;
}

// Four arcs of one parabola, split at 1/d, 2/d and 2.5/d. Since n is d squared, the first arc
// reaches exactly 1 at t = 1/d.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    // Centres the arc on its lowest point, halfway between 1/d and 2/d. At either edge the
    // distance is 0.5/d, which adds 0.25 to the 0.75 floor and so touches 1; the later arcs work
    // the same way with smaller dips.
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float InBounce(float t) {
  return 1.0f - OutBounce(1.0f - t);
}

float InExpo(float t) {
  // The formula alone would start at 2^-10, about 0.001, so the start is pinned to an exact 0.
  return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
}
float OutExpo(float t) {
  // Pinned for the same reason at the other end, where the formula stops just short of 1.
  return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
}

float InElastic(float t) {
  // Both ends are returned exactly; at t = 0 the damped sine would still be slightly off zero.
  if (t <= 0.0f || t >= 1.0f) return t;
  return -std::exp2(10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * kElasticPhase);
}
float OutElastic(float t) {
  if (t <= 0.0f || t >= 1.0f) return t;
  return std::exp2(-10.0f * t) * std::sin((t * 10.0f - 0.75f) * kElasticPhase) + 1.0f;
}
float InOutElastic(float t) {
  if (t <= 0.0f || t >= 1.0f) return t;
  // The shift of 11.125 puts the sine at -1 when t = 0.5, so both branches below give 0.5 there
  // and the curve has no jump.
  const float s = std::sin((20.0f * t - 11.125f) * kElasticPhaseInOut);
  return t < 0.5f ? -(std::exp2(20.0f * t - 10.0f) * s) * 0.5f
                  : std::exp2(-20.0f * t + 10.0f) * s * 0.5f + 1.0f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // Keeps late or early times on the end values, and keeps the square roots of the Circ eases from
  // getting a negative argument.
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi * 0.5f);
    case Ease::OutSine:
      return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1.0f) * 0.5f;
    case Ease::InQuad:
      return InPower(t, 2);
    case Ease::OutQuad:
      return OutPower(t, 2);
    case Ease::InOutQuad:
      return InOutPower(t, 2);
    case Ease::InCubic:
      return InPower(t, 3);
    case Ease::OutCubic:
      return OutPower(t, 3);
    case Ease::InOutCubic:
      return InOutPower(t, 3);
    case Ease::InQuart:
      return InPower(t, 4);
    case Ease::OutQuart:
      return OutPower(t, 4);
    case Ease::InOutQuart:
      return InOutPower(t, 4);
    case Ease::InQuint:
      return InPower(t, 5);
    case Ease::OutQuint:
      return OutPower(t, 5);
    case Ease::InOutQuint:
      return InOutPower(t, 5);
    case Ease::InExpo:
      return InExpo(t);
    case Ease::OutExpo:
      return OutExpo(t);
    case Ease::InOutExpo:
      return t < 0.5f ? InExpo(2.0f * t) * 0.5f : 0.5f + OutExpo(2.0f * t - 1.0f) * 0.5f;
    case Ease::InCirc:
      return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
      return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
      return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) * 0.5f
                      : (std::sqrt(1.0f - Power(-2.0f * t + 2.0f, 2)) + 1.0f) * 0.5f;
    case Ease::InBack:
      // Dips below 0 before rising: at t = 0.5 it is about -0.088, and it turns positive near t =
      // 0.63.
      return (kBackOvershoot + 1.0f) * t * t * t - kBackOvershoot * t * t;
    case Ease::OutBack: {
      // Measured from the end, so u runs from -1 to 0 and the result is exactly 1 at the end.
      const float u = t - 1.0f;
      return 1.0f + (kBackOvershoot + 1.0f) * u * u * u + kBackOvershoot * u * u;
    }
    case Ease::InOutBack: {
      constexpr float c = kBackOvershootInOut;
      if (t < 0.5f) return (4.0f * t * t * ((c + 1.0f) * 2.0f * t - c)) * 0.5f;
      const float u = 2.0f * t - 2.0f;
      return (u * u * ((c + 1.0f) * u + c) + 2.0f) * 0.5f;
    }
    case Ease::InElastic:
      return InElastic(t);
    case Ease::OutElastic:
      return OutElastic(t);
    case Ease::InOutElastic:
      return InOutElastic(t);
    case Ease::InBounce:
      return InBounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? InBounce(2.0f * t) * 0.5f : 0.5f + OutBounce(2.0f * t - 1.0f) * 0.5f;
  }
  // Reached only by a value that is no enumerator, such as a cast integer; it then acts as Linear.
  return t;
}

// The views point at string literals, so they stay valid for the whole run.
std::string_view EaseName(Ease ease) {
  switch (ease) {
    case Ease::Linear:
      return "Linear";
    case Ease::InSine:
      return "InSine";
    case Ease::OutSine:
      return "OutSine";
    case Ease::InOutSine:
      return "InOutSine";
    case Ease::InQuad:
      return "InQuad";
    case Ease::OutQuad:
      return "OutQuad";
    case Ease::InOutQuad:
      return "InOutQuad";
    case Ease::InCubic:
      return "InCubic";
    case Ease::OutCubic:
      return "OutCubic";
    case Ease::InOutCubic:
      return "InOutCubic";
    case Ease::InQuart:
      return "InQuart";
    case Ease::OutQuart:
      return "OutQuart";
    case Ease::InOutQuart:
      return "InOutQuart";
    case Ease::InQuint:
      return "InQuint";
    case Ease::OutQuint:
      return "OutQuint";
    case Ease::InOutQuint:
      return "InOutQuint";
    case Ease::InExpo:
      return "InExpo";
    case Ease::OutExpo:
      return "OutExpo";
    case Ease::InOutExpo:
      return "InOutExpo";
    case Ease::InCirc:
      return "InCirc";
    case Ease::OutCirc:
      return "OutCirc";
    case Ease::InOutCirc:
      return "InOutCirc";
    case Ease::InBack:
      return "InBack";
    case Ease::OutBack:
      return "OutBack";
    case Ease::InOutBack:
      return "InOutBack";
    case Ease::InElastic:
      return "InElastic";
    case Ease::OutElastic:
      return "OutElastic";
    case Ease::InOutElastic:
      return "InOutElastic";
    case Ease::InBounce:
      return "InBounce";
    case Ease::OutBounce:
      return "OutBounce";
    case Ease::InOutBounce:
      return "InOutBounce";
  }
  return "?";
}

}  // namespace tween
