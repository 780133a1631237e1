#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Vec2.h"
#include "platform/engine/core/Vec3.h"

namespace vcam {

class VirtualCamera;

// Moves its virtual camera so that the followed target sits at a set place on the screen:
// screenX across the width (0 left edge, 1 right edge) and screenY down the height (0 top
// edge, 1 bottom edge). Inside the dead zone (a share of the screen around that place) the
// camera does not move; outside it, it closes the gap with the damping times (seconds to
// close 99 % of the gap; 0 snaps at once). With screenTopInset, the top share of the screen
// is covered by something drawn over the view (a bar of the interface), and screenY is
// measured down the part below it: 0 is the inset's lower edge.
class FramingTransposer : public engine::Component {
 public:
  float screenX = 0.5f;
  float screenY = 0.5f;
  float xDamping = 1.0f;
  float yDamping = 1.0f;
  float deadZoneWidth = 0.0f;   // share of the screen width, 0..2
  float deadZoneHeight = 0.0f;  // share of the screen height, 0..2
  float screenTopInset = 0.0f;  // share of the screen height covered at the top, 0..1
  engine::Vec2 trackedObjectOffset{};

  // The camera position (x, y) that puts `target` exactly at the framing point for a view of
  // the given half height and aspect (width / height).
  engine::Vec2 DesiredCameraPosition(engine::Vec2 target, float orthographicSize, float aspect) const;
  // One frame of following: the new camera position from the current one.
  engine::Vec2 Step(engine::Vec2 camera, engine::Vec2 target, float orthographicSize, float aspect, float dt,
                    bool snap) const;
};

}  // namespace vcam
