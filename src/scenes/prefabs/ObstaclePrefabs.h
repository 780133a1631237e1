#pragma once

#include <vector>

#include "platform/engine/core/Template.h"
#include "platform/engine/core/Vec2.h"
#include "scenes/art/ArtLibrary.h"

namespace inkroll::scenes {

// Sizes of the obstacles' colliders, a little inside their pictures so that a graze that
// looks like a miss is one. World units.
struct ObstacleShapes {
  static constexpr float kSpikeBallRadius = 0.38f;
  static constexpr engine::Vec2 kSpikeBlockSize{0.78f, 0.78f};
  static constexpr float kCreatureRadius = 0.4f;
  static constexpr float kSawRadius = 0.66f;
  // The saw is drawn and collides at three quarters of its picture's size (a disc of 0.5):
  // at full size it spanned four ball widths, placed within 3 of the ball's height, and was
  // most of the deaths of a player with a person's hand on the saw maps.
  static constexpr float kSawScale = 0.75f;
  static constexpr engine::Vec2 kWindmillBlade{1.4f, 0.26f};  // two crossed blades
  static constexpr float kRotatingDegreesPerSecond = 150.0f;  // the saw; the windmill turns at half
};

// The warning tip's size in canvas units (its picture points right, to the screen's edge).
inline constexpr engine::Vec2 kWarningTipSize{90.0f, 90.0f};
// The size, in canvas units, of the small picture that announces a turning obstacle.
inline constexpr engine::Vec2 kTurningTipSize{80.0f, 80.0f};

// The obstacle kinds of map `map` (1 to 10), in the map's own colours: "SpikeBall",
// "SpikeBlock" and "Creature" (the map's hazard: a bee on the meadow, a bat at night, a
// space mine in orbit...). Each root carries its picture, its collider on the layer
// "Obstacle" and an Obstacle that tracks a tip. Pass them as ObstacleManager::obstacleList.
std::vector<engine::TemplateRef> ObstacleKinds(art::ArtLibrary& art, int map);

// The rotating obstacle of map `map`: a saw on odd maps, a windmill on even ones. It turns
// by itself (Rotator) and its own colliders kill (an Obstacle with isGround set: the
// spawner gives it no tip); its TurningTip announces it with a small picture of itself at
// the screen's right edge. Pass it as ObstacleManager::rotateObs.
engine::TemplateRef RotatingObstacle(art::ArtLibrary& art, int map);

// The warning tip: a UI image ("Tips") centred in its parent, so its local position is
// measured from the centre of the tips panel. Pass it as ObstacleManager::tips.
engine::TemplateRef WarningTip(art::ArtLibrary& art);

}  // namespace inkroll::scenes
