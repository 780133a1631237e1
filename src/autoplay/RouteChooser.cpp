#include "autoplay/RouteChooser.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "world/Friend.h"
#include "world/Gift.h"
#include "world/Obstacle.h"

namespace inkroll::autoplay {
namespace {

constexpr float kCollisionCost = 1000.0f;
constexpr float kMinPlanSpeed = 3.0f;  // a slower ball is planned for as if it rolled this fast
constexpr float kMaxBendUp = 0.3f;     // steepest bend upward, slope per unit forward per unit
constexpr float kNearCost =
    4.0f;  // per unit of clearance under kNearBand      // per unit of clearance under kNearBand
constexpr float kNearBand = 0.6f;  // clearance beyond the margin that still costs a little      // clearance
                                   // beyond the margin that still costs a little
constexpr float kChangeCost = 0.05f;   // per unit of height change    // per unit of height change
constexpr float kHeightCost = 0.03f;   // per unit away from the preferred height, per column   // per unit
                                       // away from the preferred height, per column
constexpr float kPickupReward = 3.0f;  // for passing through a pickup  // for passing through a pickup

// The radius of a circle around the object that holds every collider on it (a turning
// obstacle sweeps all of it).
float ReachOf(engine::GameObject& obj) {
  const engine::Vec3 s = obj.transform().lossyScale();
  const float scale = std::max(std::fabs(s.x), std::fabs(s.y));
  float reach = 0.0f;
  for (const auto* c : obj.GetComponentsInChildren<engine::CircleCollider2D>())
    reach = std::max(reach, c->radius());
  for (const auto* b : obj.GetComponentsInChildren<engine::BoxCollider2D>()) {
    reach = std::max(reach, 0.5f * b->size().Length());
  }
  return (reach > 0.0f ? reach : 0.5f) * scale;
}

template <class T>
void Collect(engine::Engine& engine, float ballX, float horizon, bool hazard, std::vector<TrackThing>& out) {
  for (T* c : engine.FindObjectsOfType<T>()) {
    engine::GameObject& obj = c->gameObject();
    const engine::Vec2 p = obj.transform().position().xy();
    if (p.x < ballX - 2.0f || p.x > ballX + horizon) continue;
    out.push_back({p, ReachOf(obj), hazard});
  }
}

}  // namespace

std::vector<TrackThing> RouteChooser::Scan(engine::Engine& engine, float ballX, float horizon) {
  std::vector<TrackThing> things;
  Collect<Obstacle>(engine, ballX, horizon, true, things);
  Collect<Gift>(engine, ballX, horizon, false, things);
  Collect<Friend>(engine, ballX, horizon, false, things);
  return things;
}

float RouteChooser::PointCost(engine::Vec2 p, const std::vector<TrackThing>& things) const {
  float cost = 0.0f;
  for (const TrackThing& t : things) {
    const float dx = std::fabs(t.position.x - p.x);
    const float reach = t.radius + ballRadius;
    if (dx > reach + margin + kNearBand) continue;
    const float clearance = engine::Vec2::Distance(p, t.position) - reach;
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

std::vector<float> RouteChooser::Plan(float startX, float startHeight, float startSlope, float speed,
                                      float climbSlope, float dropSlope, float preferredHeight,
                                      const std::vector<TrackThing>& things) const {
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
  for (int c = 1; c < columns; ++c) {
    const float x = startX + static_cast<float>(c) * columnWidth;
    for (int r = 0; r < rows; ++r) {
      const float h = heightOf(r);
      node[static_cast<size_t>(c * rows + r)] =
          PointCost({x, h}, things) + kHeightCost * std::fabs(h - preferredHeight);
    }
    for (int r = 0; r < 2 * rows; ++r)
      half[static_cast<size_t>(c * 2 * rows + r)] =
          PointCost({x - 0.5f * columnWidth, minHeight + 0.5f * rowHeight * static_cast<float>(r)}, things);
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
