#pragma once

#include <cmath>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/engine/core/Vec2.h"
#include "platform/engine/core/Vec3.h"
#include "platform/tween/Tween.h"

namespace tween {

// The kinds of value a tween can drive.
template <class T>
concept Tweenable =
    std::is_same_v<T, float> || std::is_same_v<T, engine::Vec2> || std::is_same_v<T, engine::Vec3>;

// Drives one value from its value at start-up (read through the getter once the delay has
// passed, or a fixed `from`) to `end`, writing it through the setter on every update.
template <Tweenable T>
class ValueTween final : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;

  ValueTween(engine::Engine& engine, const engine::Object& target, Getter get, Setter set, T end,
             float seconds)
      : Tween(engine, target), get_(std::move(get)), set_(std::move(set)), end_(end) {
    duration = seconds;
  }

  // Starts from this value instead of reading the getter.
  void SetFrom(T from) { from_ = from; }
  // What a shift of the world by a delta adds to the value; unset: the value is not a
  // world position and stays.
  void SetWorldShift(std::function<T(engine::Vec3)> shiftOf) { shiftOf_ = std::move(shiftOf); }

  void OnWorldShift(engine::Vec3 delta) override {
    if (!shiftOf_ || finished() || TargetGone()) return;
    const T by = shiftOf_(delta);
    end_ += by;
    if (from_) *from_ += by;
    if (started()) start_ += by;
  }

 protected:
  void Startup() override {
    start_ = from_ ? *from_ : (get_ ? get_() : T{});
    change_ = end_ - start_;
  }

  void Evaluate(double loopTime, int loopIndex) override {
    const float k = static_cast<float>(Increments(loopIndex)) + EasedFraction(loopTime, loopIndex);
    if (set_) set_(Snapped(start_ + change_ * k));
  }

 private:
  T Snapped(T v) const {
    if constexpr (std::is_same_v<T, float>) {
      return Snap(v);
    } else if constexpr (std::is_same_v<T, engine::Vec2>) {
      return {Snap(v.x), Snap(v.y)};
    } else {
      return {Snap(v.x), Snap(v.y), Snap(v.z)};
    }
  }

  Getter get_;
  Setter set_;
  T end_;
  std::optional<T> from_;
  std::function<T(engine::Vec3)> shiftOf_;
  T start_{};
  T change_{};
};

}  // namespace tween
