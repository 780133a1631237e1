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

  float HeightAt(float x) const;  // drawing units from the top
  // Everything below the skyline, down to `bottom`.
  Shape Below(float bottom) const;

 private:
  float width_;
  float base_;
  std::vector<Wave> waves_;
  // Heights every half unit: the skyline is read for every pixel it covers, and a table
  // is far cheaper than the sines.
  std::shared_ptr<const std::vector<float>> heights_;
};

}  // namespace inkroll::art
