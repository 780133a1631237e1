#pragma once

#include <deque>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

namespace inkroll {

// Keeps a long track cheap. The spawner places a few objects every few units, so level
// 1,000 spawns tens of thousands; an active object costs the engine its components' calls
// and the physics its collider every frame, however far behind the ball it lies, and a kept
// one costs memory and every walk over the scene's objects. The culler parks (deactivates)
// what falls more than kParkBehind units behind the ball and wakes it again, in the state it
// had, once the ball comes back within kWakeBehind of it: far outside any view the camera
// frames (it shows less than 5 units behind the ball), so nobody sees the difference, and
// nothing parked can be touched from where the ball is.
//
// What lies more than kDropBehind behind the ball is destroyed for good, parked or made
// inactive by the game (a taken gift), with the warning it owned: the ball cannot come back
// that far. It is pushed forward only, and it can lose ground only by sliding down a line
// steeper than its push can climb or by coasting against its drag, some 20 units (the
// height of the view) at most: far short of kDropBehind, twice the park distance.
//
// Only objects the culler itself parked are woken: an obstacle removed by Hide or a gift
// that was taken stays inactive. An object that has left the spawner (a companion that went
// back to the pool) is forgotten; it is registered again when it is spawned again.
class TrackCuller : public engine::Component {
 public:
  static constexpr float kParkBehind = 60.0f;
  static constexpr float kWakeBehind = 50.0f;  // below kParkBehind, so nothing flickers
  static constexpr float kDropBehind = 2.0f * kParkBehind;

  // Starts watching an object the spawner has just placed (a child of this object).
  void Track(engine::GameObject& spawned);

  std::size_t watched() const { return live_.size(); }
  std::size_t parked() const { return parked_.size(); }
  // Children of the spawner destroyed so far: what reads its children by position counts
  // the ones that went before them.
  std::size_t dropped() const { return dropped_; }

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
  // Destroys entries of `list` from its front while they lie behind `limit`.
  void DropFrom(std::deque<Entry>& list, float limit);

  // Spawn order, which is nearly track order: the spawner always places ahead of the ball.
  std::deque<engine::Ref<engine::GameObject>> live_;
  std::deque<Entry> parked_;  // in parking order; the last parked is the nearest
  // Made inactive by the game itself (a taken gift, a hidden obstacle): never woken, only
  // dropped once far behind. In the order they were found.
  std::deque<Entry> dormant_;
  std::size_t dropped_ = 0;
};

}  // namespace inkroll
