/*
 * Searches for a way through the hazards between x0 and x1 on a grid of columns and height rows.
 * Hazards are widened by the ball's radius, so the ball can be treated as a point. From column to
 * column, reach holds the rows some road can arrive at, and next is built from it within the climb
 * and drop limits.
 */
#include "autoplay/RoadSearch.h"

#include <algorithm>
#include <cmath>

namespace inkroll::autoplay {
namespace {

// Hazards sorted by x with their reach (ball included) for quick lookups by column.
struct Disc {
  engine::Vec2 centre;
  float reach;
};

}  // namespace

RoadAnswer FindRoad(const std::vector<TrackThing>& things, float x0, float x1, const RoadLimits& limits) {
  std::vector<Disc> discs;
  for (const TrackThing& t : things) {
    if (!t.hazard) continue;
    const float r = t.blades ? t.bladeWidth * 0.5f : t.radius;
    discs.push_back({t.position, r + limits.ballRadius});
  }
  std::sort(discs.begin(), discs.end(), [](const Disc& a, const Disc& b) { return a.centre.x < b.centre.x; });
  const float widest =
      discs.empty() ? 0.0f : std::max_element(discs.begin(), discs.end(), [](const Disc& a, const Disc& b) {
                               return a.reach < b.reach;
                             })->reach;
  const int rows = static_cast<int>(std::floor((limits.maxHeight - limits.minHeight) / limits.row)) + 1;
  // The small addition keeps rounding from losing a row: climb 0.6, column 0.5 and row 0.1 should
  // give 3, but a quotient of 2.99999 would floor to 2.
  const int up = static_cast<int>(std::floor(limits.climb * limits.column / limits.row + 1e-4f));
  const int down = static_cast<int>(std::floor(limits.drop * limits.column / limits.row + 1e-4f));

  // Which heights are free at x.
  std::vector<char> free(static_cast<std::size_t>(rows));
  auto freeAt = [&](float x, std::vector<char>& out) {
    std::fill(out.begin(), out.end(), 1);
    // The list is sorted by centre, so the window is as wide as the widest reach, or a large disc
    // centred further off would be missed.
    auto it = std::lower_bound(discs.begin(), discs.end(), x - widest,
                               [](const Disc& d, float v) { return d.centre.x < v; });
    for (; it != discs.end() && it->centre.x <= x + widest; ++it) {
      const float dx = std::fabs(it->centre.x - x);
      if (dx >= it->reach) continue;
      // Half the height the disc covers at x: reach 0.5 and dx 0.3 give 0.4.
      const float half = std::sqrt(it->reach * it->reach - dx * dx);
      const int lo =
          std::max(0, static_cast<int>(std::ceil((it->centre.y - half - limits.minHeight) / limits.row)));
      const int hi = std::min(
          rows - 1, static_cast<int>(std::floor((it->centre.y + half - limits.minHeight) / limits.row)));
      for (int r = lo; r <= hi; ++r) out[static_cast<std::size_t>(r)] = 0;
    }
  };

  std::vector<char> reach(static_cast<std::size_t>(rows), 0);
  std::vector<char> next(static_cast<std::size_t>(rows));
  std::vector<char> halfway(static_cast<std::size_t>(rows));
  freeAt(x0, reach);  // any free height to start from
  for (float x = x0 + limits.column; x <= x1 + 1e-4f; x += limits.column) {
    freeAt(x, free);
    freeAt(x - limits.column * 0.5f, halfway);
    std::fill(next.begin(), next.end(), 0);
    bool any = false;
    for (int r = 0; r < rows; ++r) {
      if (!free[static_cast<std::size_t>(r)]) continue;
      // p is the row the ball comes from: with r = 10, up = 3 and down = 2 it runs from 7, the
      // steepest climb, to 12, the steepest drop.
      for (int p = std::max(0, r - up);
           p <= std::min(rows - 1, r + down) && !next[static_cast<std::size_t>(r)]; ++p) {
        // Half-way between the two columns the ball is at the mean height.
        if (reach[static_cast<std::size_t>(p)] && halfway[static_cast<std::size_t>((p + r) / 2)])
          next[static_cast<std::size_t>(r)] = 1;
      }
      any = any || next[static_cast<std::size_t>(r)];
    }
    // No row of this column can be reached, so x is where the last road ends.
    if (!any) return {false, x};
    reach.swap(next);
  }
  return {};
}

}  // namespace inkroll::autoplay
