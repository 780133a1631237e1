#pragma once

#include <box2d/box2d.h>

namespace engine {

// Smooth, two-sided contacts with a drawn line laid once. Every segment of an
// EdgeCollider2D is a two-sided edge that keeps its neighbours in its ghost vertices
// (m_vertex0, m_vertex3). Box2D collides a two-sided edge without looking at its
// neighbours, so a rolling ball would catch on the joints; Box2D's smooth one-sided edges
// hold from one side only. This turns the contact Box2D made into the one of the one-sided
// edge that faces the other shape: the ball meets the same smooth line from either side,
// while Box2D keeps one contact per segment (a line laid twice, once facing each way, has
// two, and every contact costs a time-of-impact search each step).
class EdgeContactSmoother {
 public:
  // Whether the contact is one to smooth: a solid contact of a two-sided edge. Box2D makes
  // the edge fixture A of its contacts with circles and polygons, and edges never meet edges.
  static bool Applies(b2Contact& contact);
  // Replaces the contact's manifold by the facing one-sided edge's, warm-started from
  // `previous` as Box2D does. Returns whether the shapes still touch.
  static bool Smooth(b2Contact& contact, const b2Manifold& previous);
};

}  // namespace engine
