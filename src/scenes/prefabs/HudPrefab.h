#pragma once

#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "scenes/art/ArtLibrary.h"
#include "screens/UIMain.h"

namespace inkroll::scenes {

// The in-run screen, in canvas units on the 1080 x 1920 reference. The drawing area covers
// the screen below the top bar, so a finger anywhere under the HUD draws.
struct HudLayout {
  static constexpr float kTopBarHeight = 300.0f;
  static constexpr float kCellTop = 1.0f - kTopBarHeight / 1920.0f;  // the drawing area's top anchor
  static constexpr engine::Vec2 kSetupButton{95.0f, -100.0f};        // from the top left
  static constexpr float kSetupSize = 130.0f;
  static constexpr engine::Vec2 kBackButton{95.0f, -232.0f};  // from the top left, under Setup
  static constexpr float kBackSize = 110.0f;
  static constexpr float kHeartX = 202.0f;
  static constexpr float kHeartSpacing = 84.0f;
  static constexpr float kHeartSize = 84.0f;
  // The first row holds the settings button, the hearts and the coin counter; the second
  // the level caption; the third the progress bar with the track length.
  static constexpr engine::Vec2 kCaption{0.0f, -190.0f};  // from the top centre
  static constexpr engine::Vec2 kProgress{-40.0f, -262.0f};
  static constexpr engine::Vec2 kProgressSize{560.0f, 40.0f};
  static constexpr engine::Vec2 kDistance{360.0f, -262.0f};
};

struct HudObjects {
  engine::Canvas& canvas;
  engine::RectTransform& canvasRect;
  UIMain& ui;                        // on the canvas object; its "Setup" child is the settings button
  engine::RectTransform& cell;       // the drawing area
  engine::RectTransform& tipsPanel;  // parent of the obstacle tips, centred on the canvas
  engine::Text& distanceText;
};

// The in-run HUD: level caption, two hearts, progress bar with the track length, the
// settings button, the back button to the title, the drawing area and the start prompt.
HudObjects BuildHud(engine::Engine& engine, art::ArtLibrary& art);

}  // namespace inkroll::scenes
