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
constexpr float kNearCost = 4.0f;      // per unit of clearance under kNearBand
constexpr float kNearBand = 0.6f;      // clearance beyond the margin that still costs a little
constexpr float kChangeCost = 0.3f;    // per unit of height change
constexpr float kHeightCost = 0.03f;   // per unit away from the preferred height, per column
constexpr float kPickupReward = 3.0f;  // for passing through a pickup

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

std::vector<float> RouteChooser::Plan(float startX, float startHeight, float climbSlope, float dropSlope,
                                      float preferredHeight, const std::vector<TrackThing>& things) const {
  const int rows = static_cast<int>(std::floor((maxHeight - minHeight) / rowHeight)) + 1;
  const int columns = std::max(2, static_cast<int>(horizon / columnWidth) + 1);
  const int up = std::max(0, static_cast<int>(std::floor(climbSlope * columnWidth / rowHeight + 1e-3f)));
  const int down = std::max(0, static_cast<int>(std::floor(dropSlope * columnWidth / rowHeight + 1e-3f)));
  auto heightOf = [&](int row) { return minHeight + static_cast<float>(row) * rowHeight; };
  const int startRow =
      std::clamp(static_cast<int>(std::lround((startHeight - minHeight) / rowHeight)), 0, rows - 1);

  constexpr float kUnreached = std::numeric_limits<float>::infinity();
  std::vector<float> cost(static_cast<size_t>(rows), kUnreached);
  std::vector<float> next(static_cast<size_t>(rows));
  std::vector<int> from(static_cast<size_t>(rows * columns), -1);
  cost[static_cast<size_t>(startRow)] = 0.0f;
  for (int c = 1; c < columns; ++c) {
    const float x = startX + static_cast<float>(c) * columnWidth;
    std::fill(next.begin(), next.end(), kUnreached);
    for (int r = 0; r < rows; ++r) {
      const float h = heightOf(r);
      const float here = PointCost({x, h}, things) + kHeightCost * std::fabs(h - preferredHeight);
      for (int p = std::max(0, r - up); p <= std::min(rows - 1, r + down); ++p) {
        const float before = cost[static_cast<size_t>(p)];
        if (before == kUnreached) continue;
        const float hp = heightOf(p);
        const float total = before + here + kChangeCost * std::fabs(h - hp) +
                            PointCost({x - 0.5f * columnWidth, 0.5f * (h + hp)}, things);
        if (total < next[static_cast<size_t>(r)]) {
          next[static_cast<size_t>(r)] = total;
          from[static_cast<size_t>(c * rows + r)] = p;
        }
      }
    }
    cost.swap(next);
  }
  int best = startRow;
  for (int r = 0; r < rows; ++r) {
    if (cost[static_cast<size_t>(r)] < cost[static_cast<size_t>(best)]) best = r;
  }
  std::vector<float> profile(static_cast<size_t>(columns));
  bool walledOff = true;
  for (int r = 0; r < rows && walledOff; ++r)
    walledOff = PointCost({startX + columnWidth, heightOf(r)}, things) >= kCollisionCost;
  if (walledOff) {
    // Something ahead spans every height the road can reach: no steering passes it, so
    // keep rolling level rather than contort.
    std::fill(profile.begin(), profile.end(), heightOf(startRow));
    return profile;
  }
  for (int c = columns - 1; c >= 0; --c) {
    profile[static_cast<size_t>(c)] = heightOf(best);
    if (c > 0) best = from[static_cast<size_t>(c * rows + best)];
  }
  return profile;
}

}  // namespace inkroll::autoplay
