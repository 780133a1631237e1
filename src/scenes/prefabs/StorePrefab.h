#pragma once

#include "economy/UIStorePanel.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "scenes/art/ArtLibrary.h"

namespace inkroll::scenes {

// The price of ball `index`: skin 0 is the starter every player has; the others cost more
// the further down the page they sit.
int BallPrice(int index);

struct StoreObjects {
  UIStorePanel& panel;       // on the "StorePanel" shade, inactive until opened
  engine::Button& adButton;  // "Win/AdBtn", with its "FailWait" spinner
};

// Builds the store under `canvas` from its layout ("StorePanel", data/ui/store.ui), inactive. The wallet (the
// scene's CoinManager) and its counter are the scene's own: build the counter after the store so that its tip
// shows above it.
StoreObjects BuildStore(engine::Engine& engine, engine::RectTransform& canvas, art::ArtLibrary& art);

}  // namespace inkroll::scenes
