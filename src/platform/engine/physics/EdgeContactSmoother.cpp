#include "platform/engine/physics/EdgeContactSmoother.h"

#include <initializer_list>

namespace engine {
namespace {

// The manifold of `edge` with a circle or a polygon.
void Collide(b2Manifold& out, const b2EdgeShape& edge, const b2Transform& xfEdge, const b2Shape& other,
             const b2Transform& xfOther) {
  if (other.GetType() == b2Shape::e_circle) {
    b2CollideEdgeAndCircle(&out, &edge, xfEdge, static_cast<const b2CircleShape*>(&other), xfOther);
  } else {
    b2CollideEdgeAndPolygon(&out, &edge, xfEdge, static_cast<const b2PolygonShape*>(&other), xfOther);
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

  // The one-sided edge facing the other shape's centre, and if it gives no points the one
  // facing away (which then finds none either, bar a shape centred on the line itself).
  const b2Shape& other = *fb->GetShape();
  b2Vec2 centre = b2Vec2_zero;
  if (other.GetType() == b2Shape::e_circle) {
    centre = static_cast<const b2CircleShape&>(other).m_p;
  } else if (other.GetType() == b2Shape::e_polygon) {
    centre = static_cast<const b2PolygonShape&>(other).m_centroid;
  } else {
    return contact.GetManifold()->pointCount > 0;
  }
  const b2Vec2 q = b2MulT(xfA, b2Mul(xfB, centre));
  const b2Vec2 e = edge.m_vertex2 - edge.m_vertex1;
  const bool behind = b2Dot(b2Vec2(e.y, -e.x), q - edge.m_vertex1) < 0.0f;
  b2EdgeShape facing;
  facing.m_radius = edge.m_radius;
  b2Manifold m{};
  for (const bool reversed : {behind, !behind}) {
    if (reversed) {
      facing.SetOneSided(edge.m_vertex3, edge.m_vertex2, edge.m_vertex1, edge.m_vertex0);
    } else {
      facing.SetOneSided(edge.m_vertex0, edge.m_vertex1, edge.m_vertex2, edge.m_vertex3);
    }
    Collide(m, facing, xfA, other, xfB);
    if (m.pointCount > 0) break;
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
