#include "autoplay/RouteChooser.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace inkroll::autoplay {
namespace {

constexpr float kCollisionCost = 1000.0f;
constexpr float kMinPlanSpeed = 3.0f;  // a slower ball is planned for as if it rolled this fast
constexpr float kMaxBendUp = 0.3f;     // steepest bend upward, slope per unit forward per unit
constexpr float kNearCost = 4.0f;      // per unit of clearance under kNearBand
constexpr float kNearBand = 0.6f;      // clearance beyond the margin that still costs a little
constexpr float kChangeCost = 0.05f;   // per unit of height change
constexpr float kHeightCost = 0.03f;   // per unit away from the preferred height, per column
constexpr float kPickupReward = 3.0f;  // for passing through a pickup

// The distance from p to the nearer of two crossed blades turned to `degrees` about `hub`,
// each of length x width, centred on the hub.
float BladeDistance(engine::Vec2 p, engine::Vec2 hub, float degrees, float length, float width) {
  const float a = degrees * 3.14159265f / 180.0f;
  const float c = std::cos(a);
  const float s = std::sin(a);
  const engine::Vec2 d = p - hub;
  const float u = d.x * c + d.y * s;  // along the first blade
  const float v = -d.x * s + d.y * c;
  auto box = [](float along, float across, float halfL, float halfW) {
    const float ox = std::max(std::fabs(along) - halfL, 0.0f);
    const float oy = std::max(std::fabs(across) - halfW, 0.0f);
    return std::sqrt(ox * ox + oy * oy);
  };
  return std::min(box(u, v, length * 0.5f, width * 0.5f), box(v, u, length * 0.5f, width * 0.5f));
}

}  // namespace

float RouteChooser::PointCost(engine::Vec2 p, const std::vector<TrackThing>& things, float seconds) const {
  float cost = 0.0f;
  for (const TrackThing& t : things) {
    const float dx = std::fabs(t.position.x - p.x);
    const float reach = t.radius + ballRadius;
    if (dx > reach + margin + kNearBand) continue;
    float clearance = engine::Vec2::Distance(p, t.position) - reach;
    if (t.blades && seconds >= 0.0f && seconds <= bladeTimeLimit) {
      // Where the blades will be then, give or take their turn over the timing's error (a
      // tenth of the time, at least a tenth of a second).
      const float slack = std::fabs(t.degreesPerSecond) * std::max(0.1f, 0.1f * seconds);
      float nearest = 1e9f;
      for (float off : {-slack, 0.0f, slack}) {
        nearest = std::min(nearest, BladeDistance(p, t.position, t.angle + t.degreesPerSecond * seconds + off,
                                                  t.bladeLength, t.bladeWidth));
      }
      clearance = nearest - ballRadius;
    }
    if (t.hazard) {
      if (clearance < margin) {
        cost += kCollisionCost * (1.0f + margin - clearance);
      } else if (clearance < margin + kNearBand) {
        cost += kNearCost * (margin + kNearBand - clearance);
      }
    } else if (clearance < 0.0f) {
      cost -= kPickupReward;
    }
  }
  return cost;
}

std::vector<float> RouteChooser::Plan(const RouteRequest& request,
                                      const std::vector<TrackThing>& things) const {
  const float startX = request.startX;
  const float startHeight = request.startHeight;
  const float startSlope = request.startSlope;
  const float speed = request.speed;
  const float climbSlope = request.climbSlope;
  const float dropSlope = request.dropSlope;
  const float preferredHeight = request.preferredHeight;
  const int rows = static_cast<int>(std::floor((maxHeight - minHeight) / rowHeight)) + 1;
  const int columns = std::max(2, static_cast<int>(horizon / columnWidth) + 1);
  // Slopes in whole rows per column, from the steepest drop to the steepest climb.
  const int up = std::max(0, static_cast<int>(std::floor(climbSlope * columnWidth / rowHeight + 1e-3f)));
  const int down = std::max(0, static_cast<int>(std::floor(dropSlope * columnWidth / rowHeight + 1e-3f)));
  const int slopes = up + down + 1;
  // A ball launched along a climb follows a line that bends down only as fast as gravity
  // bends its path: its slope falls by at most g / vx² per unit forward.
  const float v = std::max(speed, kMinPlanSpeed);
  const float bend = gravity / (v * v) * columnWidth * columnWidth / rowHeight;  // rows per column per column
  const int maxBendDown = std::max(0, static_cast<int>(std::floor(bend)));
  const int maxBendUp =
      std::max(1, static_cast<int>(std::floor(kMaxBendUp * columnWidth * columnWidth / rowHeight)));
  auto heightOf = [&](int row) { return minHeight + static_cast<float>(row) * rowHeight; };
  auto rowOf = [&](float h) {
    return std::clamp(static_cast<int>(std::lround((h - minHeight) / rowHeight)), 0, rows - 1);
  };
  const int startRow = rowOf(startHeight);
  const int startK =
      std::clamp(static_cast<int>(std::lround(startSlope * columnWidth / rowHeight)), -down, up);

  // The cost of every node and of every half-way point, looked up by the search below.
  std::vector<float> node(static_cast<size_t>(columns * rows));
  std::vector<float> half(static_cast<size_t>(columns * 2 * rows));
  // Only what can touch the road matters at each column: a thing's reach plus the margin.
  const float clock = std::isnan(clockX) ? startX : clockX;
  auto secondsTo = [&](float x) { return std::max(0.0f, (x - clock) / v); };
  std::vector<TrackThing> near;
  for (int c = 1; c < columns; ++c) {
    const float x = startX + static_cast<float>(c) * columnWidth;
    near.clear();
    for (const TrackThing& t : things) {
      if (std::fabs(t.position.x - x) <= t.radius + ballRadius + margin + kNearBand + columnWidth * 0.5f)
        near.push_back(t);
    }
    for (int r = 0; r < rows; ++r) {
      const float h = heightOf(r);
      node[static_cast<size_t>(c * rows + r)] =
          (near.empty() ? 0.0f : PointCost({x, h}, near, secondsTo(x))) +
          kHeightCost * std::fabs(h - preferredHeight);
    }
    const float hx = x - 0.5f * columnWidth;
    for (int r = 0; r < 2 * rows; ++r)
      half[static_cast<size_t>(c * 2 * rows + r)] =
          near.empty()
              ? 0.0f
              : PointCost({hx, minHeight + 0.5f * rowHeight * static_cast<float>(r)}, near, secondsTo(hx));
  }

  constexpr float kUnreached = std::numeric_limits<float>::infinity();
  const size_t layer = static_cast<size_t>(rows * slopes);
  std::vector<float> cost(layer, kUnreached);
  std::vector<float> next(layer);
  std::vector<int> from(layer * static_cast<size_t>(columns), -1);
  cost[static_cast<size_t>(startRow * slopes + startK + down)] = 0.0f;
  for (int c = 1; c < columns; ++c) {
    std::fill(next.begin(), next.end(), kUnreached);
    for (int p = 0; p < rows; ++p) {
      for (int pk = -down; pk <= up; ++pk) {
        const float before = cost[static_cast<size_t>(p * slopes + pk + down)];
        if (before == kUnreached) continue;
        for (int k = std::max(-down, pk - maxBendDown); k <= std::min(up, pk + maxBendUp); ++k) {
          const int r = p + k;
          if (r < 0 || r >= rows) continue;
          const float total = before + node[static_cast<size_t>(c * rows + r)] +
                              kChangeCost * rowHeight * static_cast<float>(std::abs(k)) +
                              half[static_cast<size_t>(c * 2 * rows + p + r)];
          const size_t at = static_cast<size_t>(r * slopes + k + down);
          if (total < next[at]) {
            next[at] = total;
            from[static_cast<size_t>(c) * layer + at] = p * slopes + pk + down;
          }
        }
      }
    }
    cost.swap(next);
  }
  size_t best = 0;
  for (size_t i = 0; i < layer; ++i) {
    if (cost[i] < cost[best]) best = i;
  }
  std::vector<float> profile(static_cast<size_t>(columns));
  bool walledOff = true;
  for (int r = 0; r < rows && walledOff; ++r)
    walledOff = node[static_cast<size_t>(rows + r)] >= kCollisionCost;
  if (walledOff || cost[best] == kUnreached) {
    // Something ahead spans every height the road can reach: no steering passes it, so
    // keep rolling level rather than contort.
    std::fill(profile.begin(), profile.end(), heightOf(startRow));
    return profile;
  }
  int at = static_cast<int>(best);
  for (int c = columns - 1; c >= 0; --c) {
    profile[static_cast<size_t>(c)] = heightOf(at / slopes);
    if (c > 0) at = from[static_cast<size_t>(c) * layer + static_cast<size_t>(at)];
  }
  profile[0] = startHeight;
  return profile;
}

}  // namespace inkroll::autoplay
