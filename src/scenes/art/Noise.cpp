/*
 * Hashes integer lattice points to fixed values and blends between them, so noise needs no stored
 * table and depends on seed and position alone. At reads one layer; Fractal sums finer ones.
 */
#include "scenes/art/Noise.h"

#include <cmath>

namespace inkroll::art {

Noise::Noise(std::uint32_t seed, float cell, float periodX)
    : seed_(seed),
      cell_(cell),
      periodCells_(periodX > 0 ? static_cast<int>(std::lround(periodX / cell)) : 0) {
  // The cell is stretched to fit the period exactly: period 100 with cell 16 gives 6 cells of
  // 16.67.
  if (periodCells_ > 0) cell_ = periodX / periodCells_;
}

float Noise::Lattice(int x, int y, int periodCells) const {
  // The second modulo handles negative x: with 6 cells, −1 becomes 5.
  if (periodCells > 0) x = ((x % periodCells) + periodCells) % periodCells;
  std::uint32_t h = seed_ * 0x9E3779B1u ^ static_cast<std::uint32_t>(x) * 0x85EBCA77u ^
                    static_cast<std::uint32_t>(y) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return (h & 0xffffff) / static_cast<float>(0xffffff) * 2.0f - 1.0f;
}

float Noise::Octave(engine::Vec2 p, float cell, int periodCells) const {
  const float fx = p.x / cell, fy = p.y / cell;
  const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - x0, ty = fy - y0;
  const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
  const float a = Lattice(x0, y0, periodCells), b = Lattice(x0 + 1, y0, periodCells);
  const float c = Lattice(x0, y0 + 1, periodCells), d = Lattice(x0 + 1, y0 + 1, periodCells);
  return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

float Noise::At(engine::Vec2 p) const {
  return Octave(p, cell_, periodCells_);
}

float Noise::Fractal(engine::Vec2 p, int octaves) const {
  float sum = 0, weight = 1, total = 0, cell = cell_;
  int period = periodCells_;
  for (int i = 0; i < octaves; ++i) {
    sum += Octave({p.x + i * 17.0f * (period == 0), p.y + i * 31.0f}, cell, period) * weight;
    total += weight;
    weight *= 0.5f;
    cell *= 0.5f;
    // Cells halve while their count doubles, so the repeat distance in pixels stays the same.
    period *= 2;
  }
  // Dividing by the summed weights keeps the result in −1..1; `octaves` must be at least 1.
  return sum / total;
}

}  // namespace inkroll::art
