#pragma once

#include <string>

#include "platform/engine/core/Template.h"
#include "platform/engine/render/Gradient.h"

namespace inkroll {

// How one line skin looks. The defaults make a plain dark stroke.
struct LineStyle {
  std::string name = "Line";
  engine::Gradient colors = engine::Gradient::Solid(engine::Color::FromBytes(40, 40, 48));
  float width = 0.2f;  // the stroke's width in world units (the collider's comes from the drawer)
  std::string sortingLayerName = "Default";
  int sortingOrder = 10;
  // A rim drawn under the stroke, haloWidth wider, so the line reads on a sky of its own
  // colour (a dark line on a night map). Fully clear: no rim.
  engine::Color halo = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
  float haloWidth = 0.08f;
};

// The template of a drawn line in a given style: the stroke (a TrailLine with a trail
// renderer that holds exactly the points it is given, kept for good) on the root, the
// solid edge on the child "Edge", and with a halo the rim's trail on the child "Halo". Both are tagged
// "Line", because contacts name the collider's own object, and both start on the layer "Line" when the scene
// has one.
class LineTemplate {
 public:
  static engine::TemplateRef Make(const LineStyle& style);
};

}  // namespace inkroll
