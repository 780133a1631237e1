#pragma once

namespace engine {
class Engine;
}

namespace inkroll {

// The back key of a desktop or Android player (Escape, Back): what it did.
enum class BackKeyAction { Nothing, ClosedPanel, BackToTitle };

// What the back key does, as a phone game's Back does: an open settings panel, store or
// daily sign-in closes (as its own close button closes it); else a run goes back to the
// title (as the HUD's house button does). On the title with nothing open it does nothing
// and asks nothing. A run-end panel (level complete, level failed, the revive offer, the
// gift bar) is left alone: each waits for a choice that pays or saves something, which a
// stray press must not skip.
BackKeyAction PressBackKey(engine::Engine& engine);

}  // namespace inkroll
