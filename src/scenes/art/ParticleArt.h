#pragma once

#include "scenes/art/ArtCatalog.h"

namespace inkroll::art {

// Particle pictures, small and centred; white ones ("particle/spark", "particle/smoke",
// "particle/dot", "particle/confetti") take the particle system's colour, the others
// carry their own: "particle/confetti_red|yellow|blue|green|pink", "particle/star",
// "particle/raindrop", "particle/snowflake", "particle/leaf", "particle/bubble",
// "particle/coin_sparkle" and "particle/parachute" (a parachute carrying a small crate).
class ParticleArt {
 public:
  static void Register(ArtCatalog& catalog);
};

}  // namespace inkroll::art
