#pragma once

#include <SDL.h>

#include <cstdint>

namespace engine {

// Fills untextured triangles with colours interpolated between their vertices and blends
// them over an ARGB8888 surface the way SDL's blend mode does (straight alpha: the colour
// times its alpha over the rest). It stands in for SDL's software triangles in strokes and
// discs, which make and blend a surface of each triangle's bounds per triangle: a thin
// feather triangle along a long stroke cost far more than the pixels it covers.
//
// A pixel is filled when its centre lies inside the triangle; a centre exactly on an edge
// belongs to one side only, so the triangles of a strip meet without gaps and without
// blending twice where they meet (a translucent stroke shows no seams). Vertices are
// placed on whole pixels, as SDL places them.
class TriangleRasterizer {
 public:
  // `target` must be ARGB8888; nothing is drawn on any other format.
  explicit TriangleRasterizer(SDL_Surface* target);

  // Triangles of `indices` (three a triangle) into `vertices`; indices out of range skip
  // their triangle, as do triangles of no area and parts beyond the surface.
  void Fill(const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);
  // The pixels filled so far (each triangle's spans), for a frame's tally.
  std::uint64_t pixelsFilled() const { return pixelsFilled_; }

 private:
  void FillOne(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c);

  SDL_Surface* target_ = nullptr;
  std::uint64_t pixelsFilled_ = 0;
};

}  // namespace engine
