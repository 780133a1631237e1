#include "world/TrackCuller.h"

#include "run/GameManager.h"

namespace inkroll {

void TrackCuller::Track(engine::GameObject& spawned) {
  live_.emplace_back(spawned);
}

bool TrackCuller::Ours(const engine::GameObject* obj) const {
  return obj != nullptr && !obj->isDestroying() && obj->transform().parent() == &transform();
}

void TrackCuller::Update() {
  const GameManager* gm = GameManager::Instance(engine());
  const engine::GameObject* ball = gm != nullptr ? gm->player.Get() : nullptr;
  if (ball == nullptr) return;
  const float x = ball->transform().position().x;
  WakeFrom(x - kWakeBehind);
  ParkBehind(x - kParkBehind);
}

void TrackCuller::OnWorldShift(engine::Vec3 delta) {
  for (Entry& entry : parked_) entry.x += delta.x;
}

void TrackCuller::ParkBehind(float limit) {
  while (!live_.empty()) {
    engine::GameObject* obj = live_.front().Get();
    if (!Ours(obj) || !obj->activeSelf()) {
      // Gone, back in the pool, or made inactive by the game itself: not ours to wake.
      live_.pop_front();
      continue;
    }
    const float at = obj->transform().position().x;
    // Spawn order is track order only roughly; the first one still in reach holds the rest
    // back until the ball has passed it too.
    if (at >= limit) return;
    obj->SetActive(false);
    parked_.push_back({live_.front(), at});
    live_.pop_front();
  }
}

void TrackCuller::WakeFrom(float limit) {
  while (!parked_.empty() && parked_.back().x >= limit) {
    engine::Ref<engine::GameObject> ref = parked_.back().object;
    parked_.pop_back();
    engine::GameObject* obj = ref.Get();
    if (!Ours(obj) || obj->activeSelf()) continue;
    obj->SetActive(true);
    live_.push_front(ref);
  }
}

}  // namespace inkroll
