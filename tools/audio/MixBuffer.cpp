/*
 * Splits a mono value by the cosine and sine of the pan angle; centre gives each side about 0.707.
 */
#include "MixBuffer.h"

#include <cmath>
#include <numbers>

namespace synth {

void MixBuffer::AddPanned(std::size_t frame, float value, float pan) {
  const float angle = (pan + 1.0f) * std::numbers::pi_v<float> / 4.0f;
  Add(frame, value * std::cos(angle), value * std::sin(angle));
}

}  // namespace synth
