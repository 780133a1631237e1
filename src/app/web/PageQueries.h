#pragma once

namespace engine {
class Engine;
}

namespace app::web {

// The game the page's queries (inkroll_state, inkroll_button, inkroll_pivot) look at; nullptr: none.
void SetQueriedEngine(engine::Engine* engine);

// Where the page's frames have spent their time so far, in milliseconds: the game's own frame
// (the engine's update and drawing) and showing it on the canvas. The benchmark reads them
// (inkroll_state's "game_ms" and "show_ms") beside the frame rate.
struct FrameCost {
  double gameMs = 0.0;
  double showMs = 0.0;
};
FrameCost& QueriedFrameCost();

}  // namespace app::web
