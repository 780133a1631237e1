#pragma once

#include <pixman.h>

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

// What the software compositor put on its target, in pixels of each kind of work: the
// content of a frame, from which a benchmark works out the frame's compositing floor (what
// plain pixman composites of those pixels take on the machine) and the frame's time over
// it. Each draw is noted with the target rectangle it touched and the region it was clipped
// to; Settle counts the pixels of each inside its region. Nothing is noted while no tally is
// set on the compositor.
struct PixelTally {
  enum Kind : std::uint8_t {
    kCopied,       // opaque pixels copied 1:1
    kBlended,      // pixels blended over the frame (scaled and turned draws, strokes included)
    kFilled,       // pixels of one opaque colour (fills, the clear, a gradient's rows)
    kFillBlended,  // one translucent colour blended over the frame
    kKinds
  };
  std::array<std::uint64_t, kKinds> pixels{};

  // A draw of `kind` over [x0, x1) x [y0, y1) of the target, clipped to `visible` (nullptr:
  // not clipped); `visible` must stay alive until Settle.
  void Add(Kind kind, const pixman_region32_t* visible, int x0, int y0, int x1, int y1);
  // A draw of `count` pixels already clipped.
  void AddPixels(Kind kind, std::uint64_t count) { pixels[kind] += count; }
  // Counts the draws noted since the last call into `pixels`. Call it at the end of each
  // frame, before the regions the draws were clipped to change.
  void Settle();

 private:
  struct Noted {
    const pixman_region32_t* visible;
    pixman_box32_t box;
    Kind kind;
  };
  std::vector<Noted> noted_;
};

}  // namespace engine
