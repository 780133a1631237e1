#pragma once

#include "autoplay/JsonLine.h"

namespace engine {
class Engine;
}

namespace app {

// Adds the state of the run on the map that is open to the closing line of a session ended
// by --frames or by closing the window: "level", "outcome" so far ("waiting" for the touch
// that starts the ball, "playing", "died" or "finished"), "furthest_distance",
// "track_length" and "strokes" (those that drew a line). Adds nothing when no map is open.
void AddRunState(engine::Engine& engine, inkroll::autoplay::JsonLine& line);

}  // namespace app
