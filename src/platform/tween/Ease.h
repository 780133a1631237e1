#pragma once

#include <array>
#include <string_view>

namespace tween {

// The shape of a tween's progress over time: Evaluate maps the elapsed fraction of one
// loop (0 to 1) to the fraction of the change applied. Every ease gives 0 at 0 and 1 at 1;
// Back and Elastic overshoot in between.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The ease a tween gets when none is set: a quick start that settles gently, the common
// choice for interface motion. Sequences run their own timeline linearly by default.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

inline constexpr std::array kAllEases = {
    Ease::Linear,      Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,   Ease::OutQuad,
    Ease::InOutQuad,   Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart,  Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,   Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,   Ease::OutBack,
    Ease::InOutBack,   Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

// The eased fraction for a time fraction t; t is clamped to 0..1 first.
float Evaluate(Ease ease, float t);

// The ease's name as written above ("OutBack"), for logs and test output.
std::string_view EaseName(Ease ease);

}  // namespace tween
