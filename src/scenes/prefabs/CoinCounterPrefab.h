#pragma once

#include "economy/CoinManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Vec2.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "scenes/art/ArtLibrary.h"

namespace inkroll::scenes {

// Layout of the coin counter, in canvas units from the canvas's top right corner. The coin
// icon sits where the wallet's own flights land, (W - 200, H - 100) on the reference
// screen; the counter text's centre is where CoinPosition measures from. The canvas is
// 1920 units high whatever the screen, so a tall phone's canvas is narrower (864 units at
// 9:20): the plate reaches at most 525 units in from the right edge, which keeps it clear
// of the hearts beside the settings button (they end 328 units from the left edge).
inline constexpr engine::Vec2 kCounterPlate{-337.5f, -100.0f};
inline constexpr engine::Vec2 kCounterPlateSize{375.0f, 100.0f};
inline constexpr engine::Vec2 kCounterIcon{-200.0f, -100.0f};
inline constexpr engine::Vec2 kCounterIconSize{84.0f, 84.0f};
inline constexpr engine::Vec2 kCounterText{-430.0f, -100.0f};
inline constexpr engine::Vec2 kCounterTextSize{180.0f, 84.0f};
inline constexpr float kCounterFontSize = 56.0f;
// The not-enough-coins tip rests at the canvas centre and rises to CoinManager::kTipRiseY.
inline constexpr engine::Vec2 kTipSize{520.0f, 110.0f};
inline constexpr float kTipFontSize = 48.0f;

struct CoinCounterObjects {
  engine::GameObject& counter;  // "CoinCounter": the plate, icon and text; holds the wallet
  CoinManager& wallet;
  engine::Text& totalCoinText;
  engine::GameObject& coinTips;  // "CoinTips", inactive
};

// Builds the coin counter with its wallet (CoinManager) and the not-enough-coins tip under
// `canvas`, a root screen-space canvas of a map scene or of the title scene. Call it while
// the scene is being built. The counter's text shows the saved total once the wallet
// starts. The tip is a direct child of the canvas, so it draws above whatever was built
// before it: build the counter after the panels it must cover (the store, the title's
// controls). The title screen may show the same text as its own coin total.
CoinCounterObjects BuildCoinCounter(engine::Engine& engine, engine::RectTransform& canvas,
                                    art::ArtLibrary& art);

}  // namespace inkroll::scenes
