#pragma once

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Vec2.h"
#include "platform/engine/ui/RectTransform.h"
#include "presentation/UISetUp.h"
#include "scenes/art/ArtLibrary.h"

namespace inkroll::scenes {

// The settings panel's scene values, in canvas units on the 1080 x 1920 reference.
struct SetUpLayout {
  static constexpr engine::Vec2 kWindowSize{860.0f, 1080.0f};
  static constexpr engine::Vec2 kClose{370.0f, 480.0f};
  static constexpr float kCloseSize = 110.0f;
  static constexpr float kRowX = -300.0f;    // the row icons, from the window's centre
  static constexpr float kLabelX = -60.0f;   // the row captions' centres
  static constexpr float kSwitchX = 240.0f;  // the switches and the language icon
  static constexpr float kSoundY = 290.0f;
  static constexpr float kVibrationY = 120.0f;
  static constexpr float kLanguageY = -50.0f;
  static constexpr engine::Vec2 kSwitchSize{200.0f, 100.0f};
  static constexpr float kLanguageIconSize = 120.0f;
  static constexpr engine::Vec2 kChoiceSize{560.0f, 104.0f};
  static constexpr float kFirstChoiceY = -170.0f;  // the language list, one choice a row
  static constexpr float kChoiceSpacing = 118.0f;
};

// Builds the settings panel under `canvas`, inactive.
UISetUp& BuildSetUp(engine::Engine& engine, engine::RectTransform& canvas, art::ArtLibrary& art);

}  // namespace inkroll::scenes
