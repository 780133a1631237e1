#pragma once

#include <cstddef>

#include "MixBuffer.h"
#include "Rng.h"

namespace synth {

enum class Drum { Kick, Snare, Clap, ClosedHat, OpenHat, Shaker, Crash, Rim };

// One drum hit into `out` at frame `start`, peaking near `gain`.
void PlayDrum(MixBuffer& out, Drum drum, std::size_t start, float gain, float pan, Rng& rng);

}  // namespace synth
