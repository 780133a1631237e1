#pragma once

namespace engine {
class Engine;
}

namespace inkroll::scenes {

// Fills the engine with map `map` (1 to 10): sky and scenery, the ball, the camera rig, the
// line drawer with the 18 line templates, the finish, the HUD with the coin counter, the
// effects, the map's ambience and the run controller. The build runs inside a scene load,
// so everything is awakened together once it returns.
void BuildMapScene(engine::Engine& engine, int map);

}  // namespace inkroll::scenes
