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
  DropFrom(parked_, x - kDropBehind);
  DropFrom(dormant_, x - kDropBehind);
}

void TrackCuller::OnWorldShift(engine::Vec3 delta) {
  for (Entry& entry : parked_) entry.x += delta.x;
  for (Entry& entry : dormant_) entry.x += delta.x;
}

void TrackCuller::ParkBehind(float limit) {
  while (!live_.empty()) {
    engine::GameObject* obj = live_.front().Get();
    if (!Ours(obj)) {
      // Gone, or back in the pool: forgotten.
      live_.pop_front();
      continue;
    }
    if (!obj->activeSelf()) {
      // Made inactive by the game itself: not ours to wake, only to drop in the end.
      dormant_.push_back({live_.front(), obj->transform().position().x});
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

void TrackCuller::DropFrom(std::deque<Entry>& list, float limit) {
  // Roughly in track order, as live_ is: the first one still in reach holds the rest back.
  while (!list.empty() && list.front().x < limit) {
    engine::Ref<engine::GameObject> ref = list.front().object;
    list.pop_front();
    engine::GameObject* obj = ref.Get();
    if (!Ours(obj)) continue;
    if (obj->activeSelf()) {
      live_.push_back(ref);  // the game showed it again: watched as before
      continue;
    }
    engine().Destroy(*obj);
    ++dropped_;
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
