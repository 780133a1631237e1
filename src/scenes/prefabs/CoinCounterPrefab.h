#pragma once

#include "economy/CoinManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "scenes/art/ArtLibrary.h"

namespace inkroll::scenes {

struct CoinCounterObjects {
  engine::GameObject& counter;  // "CoinCounter": the plate, icon and text; holds the wallet
  CoinManager& wallet;
  engine::Text& totalCoinText;
  engine::GameObject& coinTips;  // "CoinTips", inactive
};

// Builds the coin counter with its wallet (CoinManager) and the not-enough-coins tip, laid
// out by data/ui/hud.ui, under `canvas`, a root screen-space canvas of a map scene or of the
// title scene. Call it while the scene is being built. The counter's text shows the saved
// total once the wallet starts. The tip is a direct child of the canvas, so it draws above
// whatever was built before it: build the counter after the panels it must cover (the
// store, the title's controls). The title screen may show the same text as its own coin
// total.
CoinCounterObjects BuildCoinCounter(engine::Engine& engine, engine::RectTransform& canvas,
                                    art::ArtLibrary& art);

}  // namespace inkroll::scenes
