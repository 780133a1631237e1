#pragma once

#include "economy/UIGiftReward.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "scenes/art/ArtLibrary.h"
#include "screens/UIMain.h"

namespace inkroll::scenes {

struct GiftRewardObjects {
  UIGiftReward& panel;       // "GiftPanel", inactive: the shade holding both windows
  engine::Button& adButton;  // the progress ad; belongs in the scene's ad button list
};

// Builds the gift progress panel ("GiftPanel": the progress window "Win" with the bar, its
// ad and skip controls scaled to nothing until revealed, and the prize window "RewardWin"),
// laid out by data/ui/gift.ui, under `canvas`, inactive, and hands it to `ui`
// (giftRewardPanel). Build it after the run-end screens, so that it draws over them, and
// before the coin counter.
GiftRewardObjects BuildGiftReward(engine::Engine& engine, art::ArtLibrary& art, engine::RectTransform& canvas,
                                  UIMain& ui);

}  // namespace inkroll::scenes
