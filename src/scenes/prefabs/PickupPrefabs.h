#pragma once

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Template.h"
#include "platform/engine/core/Vec3.h"
#include "scenes/art/ArtLibrary.h"

namespace inkroll::scenes {

// The pickups' triggers (world units) and where the companion settles beside the ball:
// behind and above it, further than the magnet reaches at its top upgrade (0.9 + 0.5) plus
// the companion's own circle. Nearer, a following companion that fell behind would be drawn
// back onto the ball by the magnet when it caught up, and every such touch counts one more
// collected prop.
struct PickupShapes {
  static constexpr float kGiftRadius = 0.45f;
  static constexpr float kCompanionRadius = 0.35f;
  static constexpr engine::Vec3 kCompanionOffset{-1.6f, 1.0f, 0.0f};  // 1.89 from the ball
};

// The gift ("Gift"): its box picture, a trigger on the layer "Pickup" and Gift. Tagged
// "Props", so the magnet draws it in as it draws the companion. Pass it as
// ObstacleManager::gift.
engine::TemplateRef GiftTemplate(art::ArtLibrary& art);

// The companion ("Friend"), tagged "Props": its waiting and flying pictures, a trigger on
// the layer "Pickup" and Friend. Pass it as ObstacleManager::props; it goes back to the
// scene's Pool under this name when it leaves.
engine::TemplateRef CompanionTemplate(art::ArtLibrary& art);

// Makes the ball's magnet object (the child with the pickup circle, BallObjects::magnet)
// a magnet: adds Magnetic, which finds the ball controller on its parent when it starts.
void AddMagnet(engine::GameObject& magnet);

}  // namespace inkroll::scenes
