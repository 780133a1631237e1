#pragma once

#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/RectTransform.h"
#include "presentation/UISetUp.h"
#include "scenes/art/ArtLibrary.h"

namespace inkroll::scenes {

// Builds the settings panel under `canvas` from its layout (data/ui/settings.ui), inactive.
UISetUp& BuildSetUp(engine::Engine& engine, engine::RectTransform& canvas, art::ArtLibrary& art);

}  // namespace inkroll::scenes
