#pragma once

#include "platform/engine/core/Engine.h"
#include "platform/engine/render/ParticleSystem.h"
#include "scenes/art/ArtLibrary.h"
#include "world/EffectsManager.h"

namespace inkroll::scenes {

// The run's one-shot bursts: a gift's sparkle, the ball's puff of smoke, and the
// level-complete confetti (which starts when its object is activated).
EffectsManager& BuildEffects(engine::Engine& engine, art::ArtLibrary& art);

// A burst of `count` particles `sprite`, played on demand (not on activation).
engine::ParticleSystem& BuildBurst(engine::Engine& engine, engine::Transform* parent, const char* name,
                                   engine::SpriteRef sprite, int count);

}  // namespace inkroll::scenes
