#pragma once

#include <cstdint>

#include "platform/engine/core/Vec2.h"

namespace inkroll::art {

// Smooth value noise for texture (grain, clouds, wood, rock). With a period it repeats
// exactly every `period` pixels in x, so textures tile along a background strip.
class Noise {
 public:
  // `cell` is the feature size in pixels; `periodX` 0 means no repeat. A period is rounded
  // to a whole number of cells.
  explicit Noise(std::uint32_t seed, float cell = 16.0f, float periodX = 0.0f);

  float At(engine::Vec2 p) const;                        // −1..1
  float Fractal(engine::Vec2 p, int octaves = 4) const;  // −1..1, finer detail added per octave

 private:
  float Lattice(int x, int y, int periodCells) const;
  float Octave(engine::Vec2 p, float cell, int periodCells) const;

  std::uint32_t seed_;
  float cell_;
  int periodCells_;
};

}  // namespace inkroll::art
