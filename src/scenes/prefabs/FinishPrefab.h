#pragma once

#include "platform/engine/core/Engine.h"
#include "run/End.h"
#include "scenes/art/ArtLibrary.h"

namespace inkroll::scenes {

// The finish: a pole with its flag, tagged "End", and a trigger as tall as any height the
// ball can reach, so it cannot be passed over. The run controller moves it to the track's
// end; the ball slides the flag to its own height when it arrives.
struct FinishLayout {
  static constexpr float kTriggerWidth = 0.6f;
  static constexpr float kTriggerHeight = 80.0f;
  static constexpr float kGroundY = -1.5f;       // the pole's foot, in the grass
  static constexpr float kFlagStartY = 0.3f;     // the cloth waits above the grass, in view below the top bar
  static constexpr float kPoleStretch = 7.0f;    // the pole art is 2.5 units tall
  static constexpr float kClothOffsetX = 0.12f;  // the cloth hangs off the pole's right side
};

End& BuildFinish(engine::Engine& engine, art::ArtLibrary& art);

}  // namespace inkroll::scenes
