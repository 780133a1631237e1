/*
 * Builds the object tree that the line drawer clones for each stroke. The root carries the
 * TrailLine and its trail, an optional child carries the rim, and another child carries the
 * collider. The TrailLine's references are wired here, and its AddPoint later feeds the renderers
 * and the edge through them.
 */
#include "run/LineTemplate.h"

#include <limits>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/EdgeCollider2D.h"
#include "platform/engine/render/TrailRenderer.h"
#include "run/TrailLine.h"

namespace inkroll {

engine::TemplateRef LineTemplate::Make(const LineStyle& style) {
  // The style is captured by value, so the builder does not depend on the caller's object staying
  // alive.
  return engine::MakeTemplate(style.name, [style](engine::GameObject& root) {
    engine::Engine& e = root.engine();
    const int layer = e.layers().NameToLayer("Line");
    root.SetTag("Line");
    if (layer >= 0) root.SetLayer(layer);
    auto& line = root.AddComponent<TrailLine>();
    auto& trail = root.AddComponent<engine::TrailRenderer>();
    // The drawer hands every point over; the trail neither adds its own nor lets any expire.
    trail.emitting = false;
    trail.time = std::numeric_limits<float>::infinity();
    trail.startWidth = style.width;
    trail.endWidth = style.width;
    trail.colorGradient = style.colors;
    trail.sortingLayerName = style.sortingLayerName;
    trail.sortingOrder = style.sortingOrder;
    line.trailRenderer = &trail;
    if (style.halo.a > 0.0f) {
      engine::GameObject& halo = e.CreateObject("Halo", &root.transform());
      auto& rim = halo.AddComponent<engine::TrailRenderer>();
      rim.emitting = false;
      rim.time = std::numeric_limits<float>::infinity();
      // The extra width is split over both sides: 0.2 + 0.08 = 0.28 leaves 0.04 showing on each.
      // The sorting order one lower keeps the rim beneath the stroke.
      rim.startWidth = style.width + style.haloWidth;
      rim.endWidth = style.width + style.haloWidth;
      rim.colorGradient = engine::Gradient::Solid(style.halo);
      rim.sortingLayerName = style.sortingLayerName;
      rim.sortingOrder = style.sortingOrder - 1;
      line.haloRenderer = &rim;
    }
    // The edge needs its own object because the drawer shifts it opposite to the root, which
    // follows the pointer.
    engine::GameObject& edge = e.CreateObject("Edge", &root.transform());
    edge.SetTag("Line");
    if (layer >= 0) edge.SetLayer(layer);
    line.edgeCollider = &edge.AddComponent<engine::EdgeCollider2D>();
  });
}

}  // namespace inkroll
