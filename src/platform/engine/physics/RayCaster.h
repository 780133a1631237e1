#pragma once

#include <box2d/box2d.h>

#include <cstdint>

#include "platform/engine/physics/RaycastHit2D.h"

namespace engine {

// One ray cast through the broad phase, keeping the nearest hit. Box2D casts an edge as a
// bare segment; I cast edges with a radius as the capsule they collide as, so the hit
// lies on the line's surface and a ray grazing the rounded end still hits.
class RayCaster {
 public:
  RayCaster(const b2BroadPhase& broadPhase, std::uint32_t layerMask, bool hitTriggers)
      : broadPhase_(broadPhase), layerMask_(layerMask), hitTriggers_(hitTriggers) {}

  RaycastHit2D Cast(Vec2 origin, Vec2 direction, float distance);

  // Called by the tree for each proxy the ray's box meets; returns the new clip fraction.
  float RayCastCallback(const b2RayCastInput& input, int32 proxyId);

 private:
  // The ray against a capsule in the shape's local space; false when it misses or starts inside.
  static bool CastCapsule(const b2RayCastInput& input, b2Vec2 a, b2Vec2 b, float radius,
                          b2RayCastOutput& output);

  const b2BroadPhase& broadPhase_;
  std::uint32_t layerMask_;
  bool hitTriggers_;
  b2Fixture* best_ = nullptr;
  b2RayCastOutput bestOutput_{};
};

}  // namespace engine
