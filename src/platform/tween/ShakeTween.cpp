/*
 * Moves a position along a random zigzag of offsets around its start. Startup reads the origin and
 * draws the waypoints, so it must run before Evaluate, which finds the current leg and blends
 * between its two ends.
 */
#include "platform/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/engine/core/Engine.h"

namespace tween {

ShakeTween::ShakeTween(engine::Engine& engine, const engine::Object& target,
                       std::function<engine::Vec3()> get, std::function<void(engine::Vec3)> set,
                       const ShakeSettings& settings)
    : Tween(engine, target), get_(std::move(get)), set_(std::move(set)), settings_(settings) {
  duration = settings.duration;
  snapping = settings.snapping;
  ease = Ease::Linear;
}

void ShakeTween::Startup() {
  origin_ = get_ ? get_() : engine::Vec3{};
  // The product is cut to a whole number: 10 per second over 0.25 s gives 2 legs. Two is the least
  // that leaves a displaced point between the zero ends.
  const int legs = std::max(2, static_cast<int>(static_cast<float>(settings_.vibrato) * settings_.duration));
  const float randomness = std::clamp(settings_.randomness, 0.0f, 180.0f);
  engine::Random& random = engine().random();

  waypoints_.assign(static_cast<std::size_t>(legs) + 1, engine::Vec3{});
  float angle = random.Range(0.0f, 360.0f);
  for (int i = 1; i < legs; ++i) {
    // A randomness of 90 turns the heading by 90 to 270 degrees, so it never carries on straight
    // ahead.
    if (i > 1) angle += 180.0f + random.Range(-randomness, randomness);
    // Full strength on the first leg; with fadeOut each later one is a step weaker.
    const float fade = settings_.fadeOut ? static_cast<float>(legs - i + 1) / static_cast<float>(legs) : 1.0f;
    const float radians = angle * std::numbers::pi_v<float> / 180.0f;
    waypoints_[static_cast<std::size_t>(i)] = {std::cos(radians) * settings_.strength.x * fade,
                                               std::sin(radians) * settings_.strength.y * fade, 0.0f};
  }
}

void ShakeTween::Evaluate(double loopTime, int loopIndex) {
  const int legs = static_cast<int>(waypoints_.size()) - 1;
  // An ease that overshoots would leave the path, so the fraction is held to 0..1.
  const float along = std::clamp(EasedFraction(loopTime, loopIndex), 0.0f, 1.0f) * static_cast<float>(legs);
  // At the very end of 10 legs, along is 10; the limit picks leg 9 with a blend of 1 instead of
  // reading past the last waypoint.
  const int leg = std::clamp(static_cast<int>(std::floor(along)), 0, legs - 1);
  const engine::Vec3 offset =
      engine::Vec3::Lerp(waypoints_[static_cast<std::size_t>(leg)],
                         waypoints_[static_cast<std::size_t>(leg) + 1], along - static_cast<float>(leg));
  const engine::Vec3 p = origin_ + offset;
  if (set_) set_({Snap(p.x), Snap(p.y), Snap(p.z)});
}

}  // namespace tween
