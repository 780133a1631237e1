#pragma once

#include "economy/UIStorePanel.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Vec2.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "scenes/art/ArtLibrary.h"

namespace inkroll::scenes {

// The store's scene values, in canvas units on the 1080 x 1920 reference.
struct StoreLayout {
  // The window sits a little below the middle, so that its title clears the coin counter.
  static constexpr float kWindowY = -60.0f;
  static constexpr engine::Vec2 kWindowSize{1000.0f, 1560.0f};
  static constexpr engine::Vec2 kClose{430.0f, 720.0f};
  static constexpr float kCloseSize = 110.0f;
  // The tab strip spans the canvas; the ball tab is placed from its left end, the line tab
  // from its right end (UIStorePanel::ShowTabAdapt keeps them 270 from the middle).
  static constexpr float kTabY = 510.0f;  // from the canvas centre
  static constexpr engine::Vec2 kTabSize{400.0f, 120.0f};
  static constexpr engine::Vec2 kBallPreview{-200.0f, 360.0f};  // from the window's centre
  static constexpr engine::Vec2 kLinePreview{200.0f, 360.0f};
  static constexpr float kPreviewSize = 200.0f;
  static constexpr int kColumns = 5;
  static constexpr float kCell = 170.0f;  // spacing of the item grid
  static constexpr float kItemSize = 156.0f;
  static constexpr engine::Vec2 kGridTop{0.0f, 140.0f};  // the first row's centre
  static constexpr engine::Vec2 kActionButton{210.0f, -712.0f};
  static constexpr engine::Vec2 kAdButton{-210.0f, -712.0f};
  static constexpr engine::Vec2 kButtonSize{380.0f, 130.0f};
  static constexpr float kAdMarkSize = 76.0f;  // the ad icon and the spinner on the ad button
  static constexpr float kAdMarkInset = 58.0f;
};

// The price of ball `index`: skin 0 is the starter every player has; the others cost more
// the further down the page they sit.
int BallPrice(int index);

struct StoreObjects {
  UIStorePanel& panel;       // on the "StorePanel" shade, inactive until opened
  engine::Button& adButton;  // "Win/AdBtn", with its "FailWait" spinner
};

// Builds the store under `canvas`, inactive. The wallet (the scene's CoinManager) and its
// counter are the scene's own: build the counter after the store so that its tip shows
// above it.
StoreObjects BuildStore(engine::Engine& engine, engine::RectTransform& canvas, art::ArtLibrary& art);

}  // namespace inkroll::scenes
