#pragma once

#include "platform/engine/core/Engine.h"

namespace inkroll::scenes {

// Builds the title scene "Main": the first map's sky behind the title interface (UIBegin
// with its buttons, hearts, magnet and coin counter) and the loading screen over it, both
// laid out by data/ui/title.ui.
void BuildTitleScene(engine::Engine& engine);

}  // namespace inkroll::scenes
