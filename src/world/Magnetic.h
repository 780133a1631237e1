#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Vec2.h"

namespace inkroll {

class PlayerControl;

// The ball's magnet, on a child object of the ball whose circle trigger is the ball's
// pickup reach. Anything tagged "Props" that enters the circle flies to where the magnet
// was at that moment. When anything leaves the circle while a steep drawn line lies just
// below, the ball gets an upward push.
class Magnetic : public engine::Component {
 public:
  static constexpr float kPullSeconds = 0.2f;
  static constexpr float kProbeLength = 1.0f;  // how far below the magnet a line is looked for
  // Slopes strictly between these (degrees from the up direction) push the ball up.
  static constexpr float kMinSlope = 40.0f;
  static constexpr float kMaxSlope = 75.0f;
  static constexpr float kSlopeResolution = 0.001f;  // degrees

  engine::Ref<PlayerControl> player;  // the ball controller on the magnet's parent

  // The slope in degrees of a surface with this normal (0 for flat ground), to kSlopeResolution.
  static float SlopeOf(engine::Vec2 normal);

 protected:
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace inkroll
