#pragma once

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Vec2.h"

namespace inkroll::scenes {

// The title screen, in canvas units on the 1080 x 1920 reference. The store and daily
// buttons wait off the left edge and the lives offer and the magnet off the right edge;
// the opening slides them to UIBegin's kLeftButtonsX and kRightButtonsX.
struct TitleLayout {
  static constexpr engine::Vec2 kSetupButton{95.0f, -100.0f};  // from the top left
  static constexpr float kSetupSize = 130.0f;
  static constexpr engine::Vec2 kLogo{0.0f, -420.0f};  // from the top centre
  static constexpr engine::Vec2 kLogoSize{820.0f, 308.0f};
  static constexpr float kLeftStartX = -150.0f;  // from the left edge, off screen
  static constexpr float kRightStartX = 300.0f;  // from the right edge, off screen
  static constexpr float kUpperRowY = 280.0f;    // from the middle: daily, lives offer, hearts
  static constexpr float kLowerRowY = 60.0f;     // store, magnet
  static constexpr float kRoundButtonSize = 170.0f;
  static constexpr engine::Vec2 kOfferSize{460.0f, 150.0f};
  static constexpr engine::Vec2 kMagnetSize{420.0f, 190.0f};
  static constexpr float kHeartSize = 100.0f;
  static constexpr float kHeartX = -360.0f;  // the first heart, from the right edge
  static constexpr float kHeartSpacing = 120.0f;
  static constexpr engine::Vec2 kBall{0.0f, -220.0f};  // the ball in use, from the middle
  static constexpr float kBallSize = 280.0f;
  static constexpr engine::Vec2 kStart{0.0f, -480.0f};
  static constexpr engine::Vec2 kStartSize{560.0f, 190.0f};
  static constexpr engine::Vec2 kLoadingBar{0.0f, -420.0f};  // from the middle
  static constexpr engine::Vec2 kLoadingBarSize{700.0f, 56.0f};
};

// Builds the title scene "Main": the first map's sky behind the title interface (UIBegin
// with its buttons, hearts, magnet and coin counter) and the loading screen over it.
void BuildTitleScene(engine::Engine& engine);

}  // namespace inkroll::scenes
