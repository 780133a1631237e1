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

struct RunEndObjects {
  UIReborn& reborn;          // "RebornPanel", inactive
  UISettlePanel& settle;     // "SettlePanel", inactive: the shade behind both outcome panels
  UISuccessPanel& success;   // "SuccessPanel" under the switch, inactive
  UIFailPanel& fail;         // "FailPanel" under the switch, inactive; the window that scales
  engine::Button& adButton;  // the fail panel's revive ad; belongs in the scene's ad button list
  FailWait& failWait;        // "FailWait", the ad button's child
};

// Builds the revive panel and the run-end switch with its level-complete and level-failed
// panels, laid out by data/ui/runend.ui, as direct children of `canvas`, the map's HUD
// canvas, and hands them to `ui` (rebornPanel, settlePanel). Call it right after BuildHud,
// while the scene is being built, so the windows draw over the HUD; elements built later
// (the coin counter) draw over them.
//
// Every button plays "Active" before it acts (the ad buttons through the panels' ViewAd).
// The level-complete panel holds its stars (a starFxController on its window), the map's
// five level points, the coins, and its bonus and skip controls scaled to nothing.
RunEndObjects BuildRunEnd(engine::Engine& engine, art::ArtLibrary& art, engine::RectTransform& canvas,
                          UIMain& ui);

}  // namespace inkroll::scenes
