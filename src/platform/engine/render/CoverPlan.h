#pragma once

#include <SDL.h>
#include <pixman.h>

#include <cstddef>
#include <vector>

namespace engine {

// What each draw of a frame may leave out because a later draw covers it with opaque
// pixels. The world pass first notes, draw by draw in drawing order, the target rectangles
// each will make opaque; then, for each draw, `VisibleAt` is the part of the target no
// later draw covers (the sky under the scenery and ground, hills under the ground).
class CoverPlan {
 public:
  CoverPlan() = default;
  ~CoverPlan();
  CoverPlan(const CoverPlan&) = delete;
  CoverPlan& operator=(const CoverPlan&) = delete;

  // Forgets the last frame's plan; the target is width x height pixels.
  void Begin(int width, int height);
  // Draw `step` (counted from 0 in drawing order, ascending) will make these opaque.
  void Add(std::size_t step, const std::vector<SDL_Rect>& opaque);
  // Builds the visible regions; call after the last Add.
  void Finish();
  // The part of the target that draw `step` shows; nullptr when no later draw covers
  // anything (draw everything).
  const pixman_region32_t* VisibleAt(std::size_t step) const;
  // The part of the target no draw covers; nullptr when draws cover nothing (all of it).
  const pixman_region32_t* Uncovered() const { return covered_.empty() ? nullptr : &covered_.front().region; }
  // True when the draws together cover the whole target.
  bool coversAll() const { return coversAll_; }

 private:
  struct Covered {
    std::size_t step;
    pixman_region32_t region;  // Add: what the step covers; after Finish: what shows before it
  };
  void Reset();

  int width_ = 0;
  int height_ = 0;
  std::vector<Covered> covered_;
  bool coversAll_ = false;
};

}  // namespace engine
