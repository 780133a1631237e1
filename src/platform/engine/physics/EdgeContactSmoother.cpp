#include "platform/engine/physics/EdgeContactSmoother.h"

namespace engine {
namespace {

// The manifold of `edge` (edge body's frame) with `other`; false for a shape Box2D does not
// collide with edges.
bool Collide(b2Manifold& out, const b2EdgeShape& edge, const b2Transform& xfEdge, const b2Shape& other,
             const b2Transform& xfOther) {
  switch (other.GetType()) {
    case b2Shape::e_circle:
      b2CollideEdgeAndCircle(&out, &edge, xfEdge, static_cast<const b2CircleShape*>(&other), xfOther);
      return true;
    case b2Shape::e_polygon:
      b2CollideEdgeAndPolygon(&out, &edge, xfEdge, static_cast<const b2PolygonShape*>(&other), xfOther);
      return true;
    default:
      return false;
  }
}

}  // namespace

bool EdgeContactSmoother::Applies(b2Contact& contact) {
  const b2Fixture* a = contact.GetFixtureA();
  if (a->IsSensor() || contact.GetFixtureB()->IsSensor()) return false;
  const b2Shape* shape = a->GetShape();
  return shape->GetType() == b2Shape::e_edge && !static_cast<const b2EdgeShape*>(shape)->m_oneSided;
}

bool EdgeContactSmoother::Smooth(b2Contact& contact, const b2Manifold& previous) {
  const b2Fixture* fa = contact.GetFixtureA();
  const b2Fixture* fb = contact.GetFixtureB();
  const auto& edge = *static_cast<const b2EdgeShape*>(fa->GetShape());
  const b2Transform& xfA = fa->GetBody()->GetTransform();
  const b2Transform& xfB = fb->GetBody()->GetTransform();

  // The edge facing the way its points run; when the other shape is behind it, the edge
  // facing back (the two never both hold, bar a shape centred on the line itself).
  b2EdgeShape facing;
  facing.m_radius = edge.m_radius;
  facing.SetOneSided(edge.m_vertex0, edge.m_vertex1, edge.m_vertex2, edge.m_vertex3);
  b2Manifold m{};
  if (!Collide(m, facing, xfA, *fb->GetShape(), xfB)) return contact.GetManifold()->pointCount > 0;
  if (m.pointCount == 0) {
    facing.SetOneSided(edge.m_vertex3, edge.m_vertex2, edge.m_vertex1, edge.m_vertex0);
    Collide(m, facing, xfA, *fb->GetShape(), xfB);
  }

  // Warm start from the last step's impulses of the same features, as b2Contact::Update does.
  for (int i = 0; i < m.pointCount; ++i) {
    b2ManifoldPoint& p = m.points[i];
    p.normalImpulse = 0.0f;
    p.tangentImpulse = 0.0f;
    for (int j = 0; j < previous.pointCount; ++j) {
      if (previous.points[j].id.key == p.id.key) {
        p.normalImpulse = previous.points[j].normalImpulse;
        p.tangentImpulse = previous.points[j].tangentImpulse;
        break;
      }
    }
  }
  *contact.GetManifold() = m;
  return m.pointCount > 0;
}

}  // namespace engine
