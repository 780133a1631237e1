#include "autoplay/RouteChooser.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "world/Friend.h"
#include "world/Gift.h"
#include "world/Obstacle.h"

namespace inkroll::autoplay {
namespace {

constexpr float kCollisionCost = 1000.0f;
constexpr float kChangeCost = 0.15f;   // per unit of height change
constexpr float kHeightCost = 0.25f;   // per unit away from the preferred height
constexpr float kPickupReward = 2.0f;  // for passing through a pickup

// The radius of a circle around the object that holds every collider on it.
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

float RouteChooser::Choose(float ballX, float currentHeight, float climbSlope, float dropSlope,
                           float preferredHeight, const std::vector<TrackThing>& things) const {
  float best = currentHeight;
  float bestCost = std::numeric_limits<float>::infinity();
  for (float h = minHeight; h <= maxHeight + 1e-3f; h += step) {
    float cost = std::fabs(h - currentHeight) * kChangeCost + std::fabs(h - preferredHeight) * kHeightCost;
    for (const TrackThing& t : things) {
      const float dx = t.position.x - ballX;
      if (dx < -1.0f || dx > horizon) continue;
      // Where the road can have brought the ball by the time it reaches the thing.
      const float run = std::max(dx, 0.0f);
      const float y = currentHeight + std::clamp(h - currentHeight, -dropSlope * run, climbSlope * run);
      const float clearance = std::fabs(y - t.position.y) - (t.radius + ballRadius);
      if (t.hazard) {
        if (clearance < margin) cost += kCollisionCost * (1.0f + (margin - clearance)) / (1.0f + run * 0.05f);
      } else if (clearance < 0.0f) {
        cost -= kPickupReward;
      }
    }
    if (cost < bestCost) {
      bestCost = cost;
      best = h;
    }
  }
  return best;
}

}  // namespace inkroll::autoplay
