#pragma once

#include <array>

#include "economy/UIDailyPanel.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Vec2.h"
#include "platform/engine/ui/RectTransform.h"
#include "scenes/art/ArtLibrary.h"

namespace inkroll::scenes {

// The daily sign-in's scene values, in canvas units on the 1080 x 1920 reference.
struct DailyLayout {
  // Coins paid by each slot of the row, day 1 to day 7.
  static constexpr std::array<int, UIDailyPanel::kSlotCount> kRewardCoin{100, 150, 200, 250, 300, 400, 600};
  static constexpr engine::Vec2 kWindowSize{940.0f, 900.0f};
  static constexpr engine::Vec2 kClose{400.0f, 390.0f};
  static constexpr float kCloseSize = 110.0f;
  static constexpr engine::Vec2 kSlotSize{190.0f, 250.0f};
  static constexpr float kSlotSpacing = 206.0f;
  static constexpr float kFirstRowY = 150.0f;  // four slots, then three below
  static constexpr float kSecondRowY = -130.0f;
  // The day's caption is centred in the slot's header, kDayCaptionGap slot pixels clear of
  // the face's sides, at kDayFontSize when it fits and narrower for a longer translation.
  static constexpr float kDayFontSize = 34.0f;
  static constexpr float kDayMinFontSize = 24.0f;
  static constexpr float kDayCaptionGap = 6.0f;
  static constexpr engine::Vec2 kTipSize{620.0f, 100.0f};
  static constexpr float kTipY = -330.0f;  // where the tip starts its rise
};

// Builds the daily sign-in under `canvas`, inactive.
UIDailyPanel& BuildDaily(engine::Engine& engine, engine::RectTransform& canvas, art::ArtLibrary& art);

}  // namespace inkroll::scenes
