#pragma once

#include <functional>
#include <vector>

#include "platform/engine/core/Vec3.h"
#include "platform/tween/Tween.h"

namespace tween {

// What a position shake does; the defaults are a one-second, fading shake of one unit.
struct ShakeSettings {
  float duration = 1.0f;                    // seconds
  engine::Vec3 strength{1.0f, 1.0f, 0.0f};  // largest offset on x and y (z is not shaken)
  int vibrato = 10;                         // direction changes per second
  float randomness = 90.0f;                 // degrees a new direction may stray from the reverse of the last
  bool snapping = false;                    // round positions to whole units
  bool fadeOut = true;                      // offsets shrink to nothing over the shake
};

// Jerks a position around its start in the xy plane and brings it back to the start at
// the end. The path is drawn from the engine's random numbers when the shake starts:
// max(2, vibrato × duration) legs, each heading roughly opposite to the one before.
// Shakes run linearly unless an ease is set.
class ShakeTween final : public Tween {
 public:
  ShakeTween(engine::Engine& engine, const engine::Object& target, std::function<engine::Vec3()> get,
             std::function<void(engine::Vec3)> set, const ShakeSettings& settings);

  // What a shift of the world by a delta adds to the shaken position (see ValueTween).
  void SetWorldShift(std::function<engine::Vec3(engine::Vec3)> shiftOf) { shiftOf_ = std::move(shiftOf); }
  void OnWorldShift(engine::Vec3 delta) override {
    if (shiftOf_ && !finished() && !TargetGone()) origin_ += shiftOf_(delta);
  }

 protected:
  void Startup() override;
  void Evaluate(double loopTime, int loopIndex) override;

 private:
  std::function<engine::Vec3()> get_;
  std::function<void(engine::Vec3)> set_;
  ShakeSettings settings_;
  std::function<engine::Vec3(engine::Vec3)> shiftOf_;
  engine::Vec3 origin_{};
  std::vector<engine::Vec3> waypoints_;
};

}  // namespace tween
