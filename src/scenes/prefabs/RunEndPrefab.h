#pragma once

#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "scenes/art/ArtLibrary.h"
#include "screens/FailWait.h"
#include "screens/UIFailPanel.h"
#include "screens/UIMain.h"
#include "screens/UIReborn.h"
#include "screens/UISettlePanel.h"
#include "screens/UISuccessPanel.h"

namespace inkroll::scenes {

// The run-end windows, in canvas units on the 1080 x 1920 reference, centred on the canvas.
struct RunEndLayout {
  static constexpr engine::Vec2 kWindowSize{860.0f, 940.0f};
  static constexpr engine::Vec2 kRibbon{0.0f, 440.0f};  // from the window's centre
  static constexpr engine::Vec2 kRibbonSize{800.0f, 190.0f};
  static constexpr engine::Vec2 kIcon{0.0f, 170.0f};
  static constexpr float kIconSize = 230.0f;
  static constexpr engine::Vec2 kMessage{0.0f, -20.0f};
  static constexpr engine::Vec2 kMessageSize{740.0f, 120.0f};
  static constexpr engine::Vec2 kMainButton{0.0f, -190.0f};  // confirm, watch ad, next
  static constexpr engine::Vec2 kMainButtonSize{600.0f, 160.0f};
  static constexpr engine::Vec2 kRestartButton{0.0f, -360.0f};
  static constexpr engine::Vec2 kRestartButtonSize{460.0f, 130.0f};
  // The ad icon sits at the left end of the ad button, the spinner at its right end.
  static constexpr float kSpinnerSize = 96.0f;
  static constexpr float kSpinnerInset = 80.0f;
};

// The level-complete panel, from the centre of its window.
struct SuccessLayout {
  static constexpr engine::Vec2 kWindowSize{860.0f, 1060.0f};
  static constexpr float kStarsY = 250.0f;
  static constexpr float kStarSpacing = 230.0f;
  static constexpr float kStarSize = 190.0f;
  static constexpr float kMiddleStarSize = 230.0f;
  static constexpr float kMiddleStarRaise = 30.0f;
  static constexpr float kStarDelay = 0.5f;  // seconds between two stars
  static constexpr float kPointsY = 70.0f;   // the map's five level points
  static constexpr float kPointSpacing = 100.0f;
  static constexpr float kPointSize = 56.0f;
  static constexpr engine::Color kPointOff = engine::Color::FromBytes(200, 190, 225);
  static constexpr engine::Color kPointOn = engine::Color::FromBytes(255, 196, 48);
  static constexpr engine::Vec2 kCoinIcon{-110.0f, -70.0f};
  static constexpr float kCoinIconSize = 100.0f;
  static constexpr engine::Vec2 kCoinText{70.0f, -70.0f};
  static constexpr engine::Vec2 kCoinTextSize{240.0f, 100.0f};
  static constexpr float kCoinFontSize = 84.0f;
  static constexpr engine::Vec2 kBonusButton{0.0f, -240.0f};
  static constexpr engine::Vec2 kBonusButtonSize{600.0f, 150.0f};
  static constexpr engine::Vec2 kSkipButton{0.0f, -400.0f};
  static constexpr engine::Vec2 kSkipButtonSize{420.0f, 110.0f};
  static constexpr float kAdMarkSize = 90.0f;
  static constexpr float kAdMarkInset = 75.0f;
};

struct RunEndObjects {
  UIReborn& reborn;          // "RebornPanel", inactive
  UISettlePanel& settle;     // "SettlePanel", inactive: the shade behind both outcome panels
  UISuccessPanel& success;   // "SuccessPanel" under the switch, inactive
  UIFailPanel& fail;         // "FailPanel" under the switch, inactive; the window that scales
  engine::Button& adButton;  // the fail panel's revive ad; belongs in the scene's ad button list
  FailWait& failWait;        // "FailWait", the ad button's child
};

// Builds the revive panel and the run-end switch with its level-complete and level-failed
// panels as direct children of `canvas`, the map's HUD canvas, and hands them to `ui`
// (rebornPanel, settlePanel). Call it right after BuildHud, while the scene is being built,
// so the windows draw over the HUD; elements built later (the coin counter) draw over them.
//
// Every button plays "Active" before it acts (the ad buttons through the panels' ViewAd).
// The level-complete panel holds its stars (a starFxController on its window), the map's
// five level points, the coins, and its bonus and skip controls scaled to nothing.
RunEndObjects BuildRunEnd(engine::Engine& engine, art::ArtLibrary& art, engine::RectTransform& canvas,
                          UIMain& ui);

}  // namespace inkroll::scenes
