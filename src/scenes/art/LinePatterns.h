#pragma once

#include "scenes/art/Canvas.h"

namespace inkroll::art {

// The look of each line skin across its tile: x runs along the line (repeating every
// tile length), y across it. Each function paints the whole tile; the caller adds the
// rounded edges and the shine shared by all lines.
class LinePatterns {
 public:
  using Pattern = void (*)(Canvas&);

  static void Ink(Canvas& c);
  static void Pencil(Canvas& c);
  static void Crayon(Canvas& c);
  static void Marker(Canvas& c);
  static void Rainbow(Canvas& c);
  static void CandyCane(Canvas& c);
  static void Wood(Canvas& c);
  static void Grass(Canvas& c);
  static void Ice(Canvas& c);
  static void Lava(Canvas& c);
  static void Gold(Canvas& c);
  static void Zebra(Canvas& c);
  static void Neon(Canvas& c);
  static void Dots(Canvas& c);
  static void Chocolate(Canvas& c);
  static void Stars(Canvas& c);
  static void Leopard(Canvas& c);
  static void Electric(Canvas& c);
};

}  // namespace inkroll::art
