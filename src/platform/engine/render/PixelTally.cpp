/*
 * Notes each clipped draw as a rectangle with its region, and leaves the region arithmetic to
 * Settle, which adds up the areas and empties the list at the end of the frame.
 */
#include "platform/engine/render/PixelTally.h"

namespace engine {

void PixelTally::Add(Kind kind, const pixman_region32_t* visible, int x0, int y0, int x1, int y1) {
  if (x1 <= x0 || y1 <= y0) return;
  noted_.push_back({visible, {x0, y0, x1, y1}, kind});
}

void PixelTally::Settle() {
  for (const Noted& n : noted_) {
    const auto area = [](const pixman_box32_t& b) {
      return static_cast<std::uint64_t>(b.x2 - b.x1) * static_cast<std::uint64_t>(b.y2 - b.y1);
    };
    if (n.visible == nullptr) {
      pixels[n.kind] += area(n.box);
      continue;
    }
    pixman_region32_t shown;
    // What shows can be several boxes, so their areas are summed: a 10 x 4 draw with only its left
    // 3 columns visible adds 12.
    pixman_region32_init_rect(&shown, n.box.x1, n.box.y1, static_cast<unsigned>(n.box.x2 - n.box.x1),
                              static_cast<unsigned>(n.box.y2 - n.box.y1));
    pixman_region32_intersect(&shown, &shown, const_cast<pixman_region32_t*>(n.visible));
    int count = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(&shown, &count);
    for (int i = 0; i < count; ++i) pixels[n.kind] += area(boxes[i]);
    pixman_region32_fini(&shown);
  }
  noted_.clear();
}

}  // namespace engine
