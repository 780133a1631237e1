#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/Vec3.h"

namespace inkroll {

// One coin of a running coin flight: a plain record the flight owns.
struct Coin {
  float mMoveProgress = 0.0f;                 // 0 at the source, 1 at the target
  engine::Ref<engine::Transform> mTransform;  // the coin's object
  engine::Vec3 mRotateSpeed;                  // spin about x, y and z, degrees per second
  engine::Vec3 mRotation;                     // the coin's current turn about x, y and z, degrees
  engine::Vec3 startIn;                       // the coin's own start: the source plus scatter
  engine::Vec3 targetIn;                      // where it lands

  // Shows the coin turned by mRotation. The world is flat, so the turn about z is the
  // object's rotation and the turns about x and y show as the face narrowing (and
  // mirroring past a quarter turn), the way a flat coin looks when it spins.
  void ApplyRotation() const;
};

}  // namespace inkroll
