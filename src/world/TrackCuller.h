#pragma once

#include <deque>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

namespace inkroll {

// Keeps a long track cheap. Everything the spawner places stays in the scene to the end of
// the level, so level 1,000 ends with tens of thousands of objects; an active object costs
// the engine its components' calls and the physics its collider every frame, however far
// behind the ball it lies. The culler parks (deactivates) what falls more than kParkBehind
// units behind the ball and wakes it again, in the state it had, once the ball comes back
// within kWakeBehind of it: far outside any view the camera frames, so nobody sees the
// difference, and nothing parked can be touched from where the ball is.
//
// Only objects the culler itself parked are woken: an obstacle removed by Hide or a gift
// that was taken stays inactive. An object that has left the spawner (a companion that went
// back to the pool) is forgotten; it is registered again when it is spawned again.
class TrackCuller : public engine::Component {
 public:
  static constexpr float kParkBehind = 60.0f;
  static constexpr float kWakeBehind = 50.0f;  // below kParkBehind, so nothing flickers

  // Starts watching an object the spawner has just placed (a child of this object).
  void Track(engine::GameObject& spawned);

  std::size_t watched() const { return live_.size(); }
  std::size_t parked() const { return parked_.size(); }

 protected:
  void Update() override;
  void OnWorldShift(engine::Vec3 delta) override;

 private:
  struct Entry {
    engine::Ref<engine::GameObject> object;
    float x = 0.0f;  // where it was parked
  };
  bool Ours(const engine::GameObject* obj) const;
  void ParkBehind(float limit);
  void WakeFrom(float limit);

  // Spawn order, which is nearly track order: the spawner always places ahead of the ball.
  std::deque<engine::Ref<engine::GameObject>> live_;
  std::vector<Entry> parked_;  // in parking order; the last parked is the nearest
};

}  // namespace inkroll
