#pragma once

#include "platform/engine/core/Engine.h"
#include "scenes/art/ArtLibrary.h"

namespace inkroll::scenes {

// Where the sky and the scenery sit. The sky's root stays at height 0 and follows the ball's
// x (the ball moves it), so its sun or moon's local height is a height in the world; the
// scenery and the ground repeat every tile width under the looping background's parent.
struct SkyLayout {
  static constexpr float kSkyCentreY = 26.0f;  // the gradient starts under the ground's top
  static constexpr float kSkyWidth = 80.0f;
  static constexpr float kSkyHeight = 64.0f;
  static constexpr engine::Vec3 kSkyBody{2.5f, 6.5f, 0.0f};  // sun or moon, local to the sky
  // The top of the ground strip. The top edge of its grass (or snow, sand, icing) lies
  // about 0.79 below it, at -1.32: where the ball rests when it sits at its lowest height
  // (-1) with its radius of 0.32, so a ball that misses the line lands on the ground.
  static constexpr float kGroundTop = -0.53f;
  static constexpr float kSoilDepth = 30.0f;  // the soil continues this far under the strip
  static constexpr int kTilesBehind = 1;
  static constexpr int kTilesAhead = 3;
};

struct SkyObjects {
  engine::GameObject& sky;       // "Background": follows the ball's x
  engine::GameObject& skyBody;   // "Sun" or "Moon", a child of the sky
  engine::GameObject& loopRoot;  // "LoopControl": parent of the repeating scenery
};

// The sky gradient with the map's sun or moon and clouds, and the repeating scenery and
// ground of map `map` (1 to 10).
SkyObjects BuildSky(engine::Engine& engine, art::ArtLibrary& art, int map);

}  // namespace inkroll::scenes
