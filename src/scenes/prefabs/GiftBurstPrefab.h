#pragma once

#include "economy/BlastCoinCollect.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Template.h"
#include "scenes/art/ArtLibrary.h"

namespace inkroll::scenes {

// The gift burst as the map scenes set it up: the coins spread over a circle a little
// wider than the gift, settle for a beat, then take just over half a second to the counter.
inline constexpr float kBurstRange = 1.2f;          // world units
inline constexpr float kBurstTimeToBoom = 0.35f;    // seconds
inline constexpr float kBurstTimeToStop = 0.25f;    // seconds
inline constexpr float kBurstTimeToCollect = 0.6f;  // seconds
inline constexpr float kBurstCoinScale = 0.5f;      // of the 0.75-unit coin picture
inline constexpr int kBurstCoinOrder = 20;          // over the pickups on the "Effects" layer

// One burst coin: the coin picture on the "Effects" sorting layer.
engine::TemplateRef BurstCoinTemplate(art::ArtLibrary& art);

// Builds the gift burst ("BlastCoinCollect", a root object at the origin) into a map
// scene. Call it while the scene is being built; the map number comes from the scene's
// name when the effect starts. The gifts reach it as BlastCoinCollect::Instance.
BlastCoinCollect& BuildGiftBurst(engine::Engine& engine, art::ArtLibrary& art);

}  // namespace inkroll::scenes
