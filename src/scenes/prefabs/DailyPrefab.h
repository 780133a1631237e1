#pragma once

#include <array>

#include "economy/UIDailyPanel.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/RectTransform.h"
#include "scenes/art/ArtLibrary.h"

namespace inkroll::scenes {

// The daily sign-in's scene values; its layout is data/ui/daily.ui.
struct DailyLayout {
  // Coins paid by each slot of the row, day 1 to day 7.
  static constexpr std::array<int, UIDailyPanel::kSlotCount> kRewardCoin{100, 150, 200, 250, 300, 400, 600};
};

// Builds the daily sign-in under `canvas`, inactive.
UIDailyPanel& BuildDaily(engine::Engine& engine, engine::RectTransform& canvas, art::ArtLibrary& art);

}  // namespace inkroll::scenes
