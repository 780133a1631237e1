#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "scenes/art/Shape.h"

namespace inkroll::art {

// A skyline that repeats exactly over the tile width: a base height plus sine waves with
// whole numbers of cycles per tile, so the left and right edges meet.
class Ridge {
 public:
  struct Wave {
    int cycles;
    float amplitude;  // pixels
    float phase;      // radians
  };

  Ridge(float width, float base, std::initializer_list<Wave> waves);

  float HeightAt(float x) const;  // pixels from the top
  float SlopeAt(float x) const;
  // Everything below the skyline, down to `bottom`.
  Shape Below(float bottom) const;

 private:
  float Sample(const std::vector<float>& table, float x) const;

  float width_;
  float base_;
  std::vector<Wave> waves_;
  // Heights and slopes every half pixel: the skyline is read for every pixel it covers,
  // and a table is far cheaper than the sines.
  std::shared_ptr<const std::vector<float>> heights_;
  std::shared_ptr<const std::vector<float>> slopes_;
};

}  // namespace inkroll::art
