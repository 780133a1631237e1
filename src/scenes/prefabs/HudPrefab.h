#pragma once

#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "scenes/art/ArtLibrary.h"
#include "screens/UIMain.h"

namespace inkroll::scenes {

struct HudObjects {
  engine::Canvas& canvas;
  engine::RectTransform& canvasRect;
  UIMain& ui;                        // on the canvas object; its "Setup" child is the settings button
  engine::RectTransform& cell;       // the drawing area
  engine::RectTransform& tipsPanel;  // parent of the obstacle tips, centred on the canvas
  engine::Text& distanceText;
};

// The in-run HUD, laid out by data/ui/hud.ui: level caption, two hearts, progress bar with
// the track length, the settings button, the back button to the title, the drawing area,
// the start prompt and the stroke hint.
HudObjects BuildHud(engine::Engine& engine, art::ArtLibrary& art);

}  // namespace inkroll::scenes
