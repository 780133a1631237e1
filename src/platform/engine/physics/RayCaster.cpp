/*
 * Casts one ray through Box2D's broad phase and turns the nearest accepted fixture into a
 * RaycastHit2D. Cast sets up the segment and the tree calls RayCastCallback for candidate proxies;
 * the callback filters them, tests the shape and returns how far the ray still needs to reach.
 * Edges with a radius go through CastCapsule in the body's local frame. The best hit is kept in
 * the object and never reset, so an instance serves a single cast.
 */
#include "platform/engine/physics/RayCaster.h"

#include <cmath>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/Collider2D.h"

namespace engine {

RaycastHit2D RayCaster::Cast(Vec2 origin, Vec2 direction, float distance) {
  const Vec2 dir = direction.Normalized();
  // Written as a negated comparison so that a NaN distance is rejected too.
  if (dir.SqrLength() == 0.0f || !(distance > 0.0f) || !std::isfinite(distance)) return {};
  b2RayCastInput input;
  input.p1 = {origin.x, origin.y};
  input.p2 = {origin.x + dir.x * distance, origin.y + dir.y * distance};
  input.maxFraction = 1.0f;
  broadPhase_.RayCast(this, input);
  if (best_ == nullptr) return {};
  RaycastHit2D hit;
  hit.collider = reinterpret_cast<Collider2D*>(best_->GetUserData().pointer);
  hit.fraction = bestOutput_.fraction;
  // The fraction is relative to the whole cast: 0.25 of a distance of 10 puts the hit 2.5 from the
  // origin.
  hit.distance = bestOutput_.fraction * distance;
  hit.point = origin + dir * hit.distance;
  hit.normal = Vec2{bestOutput_.normal.x, bestOutput_.normal.y}.Normalized();
  return hit;
}

float RayCaster::RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
  const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase_.GetUserData(proxyId));
  b2Fixture* fixture = proxy->fixture;
  const auto* collider = reinterpret_cast<const Collider2D*>(fixture->GetUserData().pointer);
  // Returning the incoming maxFraction leaves the ray at its present length, as if this proxy were
  // not there.
  if (fixture->IsSensor() && !hitTriggers_) return input.maxFraction;
  const int layer = collider->gameObject().layer();
  // The range is checked before the shift, which is undefined for a negative count or one of 32
  // and more.
  if (layer < 0 || layer >= 32 || (layerMask_ & (1u << layer)) == 0) return input.maxFraction;

  b2RayCastOutput output;
  bool hit = false;
  const b2Shape* shape = fixture->GetShape();
  if (shape->GetType() == b2Shape::e_edge && shape->m_radius > 0.0f) {
    const auto* edge = static_cast<const b2EdgeShape*>(shape);
    const b2Transform& xf = fixture->GetBody()->GetTransform();
    b2RayCastInput local = input;
    local.p1 = b2MulT(xf, input.p1);
    // Moving both ends by a rigid transform keeps lengths, so the fraction holds in world space as
    // it is; only the normal has to be rotated back.
    local.p2 = b2MulT(xf, input.p2);
    hit = CastCapsule(local, edge->m_vertex1, edge->m_vertex2, edge->m_radius, output);
    if (hit) output.normal = b2Mul(xf.q, output.normal);
  } else {
    hit = fixture->RayCast(&output, input, proxy->childIndex);
  }
  if (!hit) return input.maxFraction;
  // No comparison with the earlier best is needed: the returned fraction shortens the ray, so a
  // later hit cannot lie further away.
  best_ = fixture;
  bestOutput_ = output;
  return output.fraction;
}

bool RayCaster::CastCapsule(const b2RayCastInput& input, b2Vec2 a, b2Vec2 b, float radius,
                            b2RayCastOutput& output) {
  const b2Vec2 p = input.p1;
  const b2Vec2 d = input.p2 - input.p1;
  const b2Vec2 e = b - a;
  const float ee = b2Dot(e, e);

  // Starting inside the capsule is not a hit, as for Box2D's own shapes.
  const float along = ee > 0.0f ? b2Clamp(b2Dot(p - a, e) / ee, 0.0f, 1.0f) : 0.0f;
  if (b2DistanceSquared(p, a + along * e) <= radius * radius) return false;

  float best = input.maxFraction;
  b2Vec2 bestNormal(0.0f, 0.0f);
  bool found = false;

  // The two flat sides.
  if (ee > 0.0f) {
    b2Vec2 n(e.y, -e.x);
    n.Normalize();
    for (float side : {1.0f, -1.0f}) {
      const b2Vec2 sn = side * n;
      const float approach = b2Dot(sn, d);
      if (approach >= 0.0f) continue;  // moving away from this side
      // Solves for the point where the distance to the edge's line equals the radius. With radius
      // 0.5, a start 3 above the line and d = (0, -5), t is (0.5 - 3) / -5 = 0.5.
      const float t = (radius - b2Dot(sn, p - a)) / approach;
      if (t < 0.0f || t > best) continue;
      const float u = b2Dot(p + t * d - a, e) / ee;
      // Beyond the ends of the segment the surface is round, so the circles below decide.
      if (u < 0.0f || u > 1.0f) continue;
      best = t;
      bestNormal = sn;
      found = true;
    }
  }
  // The rounded ends.
  const float dd = b2Dot(d, d);
  for (const b2Vec2& c : {a, b}) {
    const b2Vec2 m = p - c;
    const float bq = b2Dot(m, d);
    const float cq = b2Dot(m, m) - radius * radius;
    const float disc = bq * bq - dd * cq;
    if (disc < 0.0f || dd <= 0.0f) continue;
    // The smaller root is where the ray enters the circle. Whole circles are tested, but a hit on
    // the half buried in the capsule loses to the earlier entry through a side or the other end.
    const float t = (-bq - std::sqrt(disc)) / dd;
    if (t < 0.0f || t > best) continue;
    best = t;
    // The vector from the centre to the hit is as long as the radius, so dividing by it gives a
    // unit normal.
    bestNormal = (1.0f / radius) * (m + t * d);
    found = true;
  }
  if (!found) return false;
  output.fraction = best;
  output.normal = bestNormal;
  return true;
}

}  // namespace engine
