#pragma once

#include "economy/UIGiftReward.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "scenes/art/ArtLibrary.h"
#include "screens/UIMain.h"

namespace inkroll::scenes {

// The gift progress panel and its prize window, in canvas units on the 1080 x 1920
// reference, from the centre of their window.
struct GiftRewardLayout {
  static constexpr engine::Vec2 kWindowSize{860.0f, 940.0f};
  static constexpr engine::Vec2 kGift{0.0f, 180.0f};
  static constexpr float kGiftSize = 230.0f;
  static constexpr engine::Vec2 kBar{0.0f, -20.0f};
  static constexpr engine::Vec2 kBarSize{640.0f, 72.0f};
  static constexpr float kProgressFontSize = 48.0f;
  static constexpr engine::Vec2 kAdButton{0.0f, -200.0f};
  static constexpr engine::Vec2 kAdButtonSize{600.0f, 150.0f};
  static constexpr engine::Vec2 kSkipButton{0.0f, -360.0f};
  static constexpr engine::Vec2 kSkipButtonSize{420.0f, 110.0f};
  static constexpr engine::Vec2 kPrize{0.0f, 60.0f};
  static constexpr float kPrizeSize = 380.0f;
  static constexpr engine::Vec2 kCloseButton{0.0f, -300.0f};
  static constexpr engine::Vec2 kCloseButtonSize{520.0f, 150.0f};
  // The ad icon and spinner at the ends of the ad button.
  static constexpr float kAdMarkSize = 90.0f;
  static constexpr float kAdMarkInset = 75.0f;
};

struct GiftRewardObjects {
  UIGiftReward& panel;       // "GiftPanel", inactive: the shade holding both windows
  engine::Button& adButton;  // the progress ad; belongs in the scene's ad button list
};

// Builds the gift progress panel ("GiftPanel": the progress window "Win" with the bar, its
// ad and skip controls scaled to nothing until revealed, and the prize window "RewardWin")
// under `canvas`, inactive, and hands it to `ui` (giftRewardPanel). Build it after the
// run-end screens, so that it draws over them, and before the coin counter.
GiftRewardObjects BuildGiftReward(engine::Engine& engine, art::ArtLibrary& art, engine::RectTransform& canvas,
                                  UIMain& ui);

}  // namespace inkroll::scenes
