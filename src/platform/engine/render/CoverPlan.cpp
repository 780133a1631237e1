/*
 * Works out which part of the target still shows once later opaque draws are laid over it. Calls
 * run Begin, Add in ascending step order, Finish, then VisibleAt, since Finish turns each stored
 * region from what a step covers into what shows before it. The pixman regions are released by
 * hand, so code that drops or overwrites an entry must fini it first.
 */
#include "platform/engine/render/CoverPlan.h"

#include <algorithm>

namespace engine {

CoverPlan::~CoverPlan() {
  Reset();
}

void CoverPlan::Reset() {
  for (Covered& c : covered_) pixman_region32_fini(&c.region);
  covered_.clear();
  coversAll_ = false;
}

void CoverPlan::Begin(int width, int height) {
  Reset();
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
}

void CoverPlan::Add(std::size_t step, const std::vector<SDL_Rect>& opaque) {
  std::vector<pixman_box32_t> boxes;
  boxes.reserve(opaque.size());
  for (const SDL_Rect& r : opaque) {
    const int x0 = std::max(r.x, 0);
    const int y0 = std::max(r.y, 0);
    const int x1 = std::min(r.x + r.w, width_);
    const int y1 = std::min(r.y + r.h, height_);
    // Clipping leaves a rectangle outside the target with no extent, and it is dropped.
    if (x1 > x0 && y1 > y0) boxes.push_back({x0, y0, x1, y1});
  }
  if (boxes.empty()) return;
  pixman_region32_t region;
  pixman_region32_init_rects(&region, boxes.data(), static_cast<int>(boxes.size()));
  // Merging keeps one entry per step, in the ascending order VisibleAt's binary search needs.
  if (!covered_.empty() && covered_.back().step == step) {
    pixman_region32_union(&covered_.back().region, &covered_.back().region, &region);
    pixman_region32_fini(&region);
  } else {
    // The entry takes over the region's data, so the local is not finished here.
    covered_.push_back({step, region});
  }
}

void CoverPlan::Finish() {
  // From the last draw back: what shows before each covering draw is the target less what
  // it and every later draw cover.
  pixman_region32_t later;
  pixman_region32_init(&later);
  // On a 100 x 50 target where step 0 covers everything and step 3 covers y 25..50, step 3's entry
  // becomes y 0..25 and step 0's becomes empty. VisibleAt(0) then returns y 0..25.
  for (auto c = covered_.rbegin(); c != covered_.rend(); ++c) {
    pixman_region32_union(&later, &later, &c->region);
    pixman_region32_fini(&c->region);
    pixman_region32_init_rect(&c->region, 0, 0, static_cast<unsigned>(width_),
                              static_cast<unsigned>(height_));
    pixman_region32_subtract(&c->region, &c->region, &later);
  }
  pixman_region32_t all;
  pixman_region32_init_rect(&all, 0, 0, static_cast<unsigned>(width_), static_cast<unsigned>(height_));
  coversAll_ = width_ > 0 && height_ > 0 &&
               pixman_region32_contains_rectangle(&later, pixman_region32_extents(&all)) == PIXMAN_REGION_IN;
  pixman_region32_fini(&all);
  pixman_region32_fini(&later);
}

const pixman_region32_t* CoverPlan::VisibleAt(std::size_t step) const {
  // The first covering draw after `step`: what shows before it is what `step` may draw on.
  const auto next = std::upper_bound(covered_.begin(), covered_.end(), step,
                                     [](std::size_t s, const Covered& c) { return s < c.step; });
  return next == covered_.end() ? nullptr : &next->region;
}

}  // namespace engine
