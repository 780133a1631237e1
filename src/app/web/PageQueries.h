#pragma once

namespace engine {
class Engine;
}

namespace app::web {

// The game the page's queries (inkroll_state, inkroll_button) look at; nullptr: none.
void SetQueriedEngine(engine::Engine* engine);

}  // namespace app::web
