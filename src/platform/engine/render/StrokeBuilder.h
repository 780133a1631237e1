#pragma once

#include <SDL.h>

#include <vector>

#include "platform/engine/core/Color.h"
#include "platform/engine/core/Vec2.h"

namespace engine {

// Turns strokes and discs given in pixels into triangles for SDL_RenderGeometry. Every shape
// gets a feather: a band one pixel wide around its edge in which alpha falls to 0, which is
// what makes edges look smooth without multisampling. Strokes are one triangle strip with
// mitred joins (limited for sharp turns), so a translucent stroke never darkens where its
// segments meet.
class StrokeBuilder {
 public:
  static constexpr float kFeather = 1.0f;  // pixels
  static constexpr float kMiterLimit = 2.5f;

  struct Node {
    Vec2 position;           // pixels, y down
    float halfWidth = 1.0f;  // pixels
    Color color;
  };

  StrokeBuilder(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices)
      : vertices_(vertices), indices_(indices) {}

  void AddStroke(const std::vector<Node>& nodes, bool roundCaps, bool closed);
  void AddDisc(Vec2 centre, float radius, Color color);
  // A textured rectangle (a particle sprite): centre, half size, rotation in radians (y down).
  void AddQuad(Vec2 centre, Vec2 halfSize, float radians, Color color);

  // Number of segments that keeps a circle of this radius smooth.
  static int ArcSegments(float radius, float sweepRadians);

 private:
  int Push(Vec2 p, Color c, Vec2 uv = {});
  void Triangle(int a, int b, int c);
  void Quad(int a, int b, int c, int d);  // a-b on one side, d-c on the other
  // Half a disc at `node`, bulging along `outward`; joined to the strip's edge vertices.
  void AddCap(const Node& node, Vec2 outward, int coreLeft, int coreRight, int outerLeft, int outerRight);

  std::vector<SDL_Vertex>& vertices_;
  std::vector<int>& indices_;
};

}  // namespace engine
