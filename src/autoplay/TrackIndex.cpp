#include "autoplay/TrackIndex.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "world/Friend.h"
#include "world/Gift.h"
#include "world/Obstacle.h"
#include "world/ObstacleManager.h"
#include "world/Rotator.h"
#include "world/TrackCuller.h"

namespace inkroll::autoplay {
namespace {

// Children re-read behind the last one seen: a companion going back to the pool leaves the
// spawner's children, which moves the later ones down by one.
constexpr std::size_t kRecheckBehind = 8;

}  // namespace

bool TrackIndex::Describe(engine::GameObject& obj, TrackThing& out) {
  const bool hazard = obj.GetComponent<Obstacle>() != nullptr;
  if (!hazard && obj.GetComponent<Gift>() == nullptr && obj.GetComponent<Friend>() == nullptr) return false;
  const engine::Vec3 s = obj.transform().lossyScale();
  const float scale = std::max(std::fabs(s.x), std::fabs(s.y));
  float reach = 0.0f;
  for (const auto* c : obj.GetComponentsInChildren<engine::CircleCollider2D>())
    reach = std::max(reach, c->radius());
  const auto boxes = obj.GetComponentsInChildren<engine::BoxCollider2D>();
  for (const auto* b : boxes) reach = std::max(reach, 0.5f * b->size().Length());
  out = TrackThing{};
  out.position = obj.transform().position().xy();
  out.radius = (reach > 0.0f ? reach : 0.5f) * scale;
  out.hazard = hazard;
  // Crossed blades turning about the hub (two boxes and no disc): timed by their angle.
  if (const auto* rotator = obj.GetComponent<Rotator>();
      rotator != nullptr && hazard && boxes.size() == 2 &&
      obj.GetComponent<engine::CircleCollider2D>() == nullptr) {
    out.blades = true;
    out.bladeLength = std::max(boxes[0]->size().x, boxes[0]->size().y) * scale;
    out.bladeWidth = std::min(boxes[0]->size().x, boxes[0]->size().y) * scale;
    out.degreesPerSecond = rotator->degreesPerSecond;
  }
  return true;
}

bool TrackIndex::Known(const engine::GameObject& obj) const {
  const auto same = [&obj](const engine::Ref<engine::GameObject>& ref) { return ref.Get() == &obj; };
  return std::any_of(lastSeen_.begin(), lastSeen_.end(), same) ||
         std::any_of(companions_.begin(), companions_.end(), same);
}

bool TrackIndex::Update(engine::Engine& engine) {
  newestHazardX_ = kNoHazard;
  ObstacleManager* spawner = ObstacleManager::Instance(engine);
  if (spawner == nullptr) return false;
  const auto& children = spawner->transform().children();
  // The culler destroys what lies far behind: children that stood before the last one seen.
  const TrackCuller* culler = spawner->gameObject().GetComponent<TrackCuller>();
  const std::size_t dropped = culler != nullptr ? culler->dropped() : 0;
  const std::size_t gone = dropped - droppedSeen_;
  droppedSeen_ = dropped;
  const std::size_t seen = seenChildren_ > gone ? seenChildren_ - gone : 0;
  while (!entries_.empty() && entries_.front().object.Get() == nullptr) entries_.pop_front();
  bool added = false;
  const std::size_t from = seen > kRecheckBehind ? seen - kRecheckBehind : 0;
  for (std::size_t i = from; i < children.size(); ++i) {
    engine::GameObject& obj = children[i]->gameObject();
    if (Known(obj)) continue;
    TrackThing shape;
    if (!Describe(obj, shape)) continue;
    if (obj.GetComponent<Friend>() != nullptr) {
      companions_.emplace_back(&obj);
      continue;
    }
    Entry entry{shape.position.x, &obj, shape};
    const auto at = std::upper_bound(entries_.begin(), entries_.end(), entry.x,
                                     [](float x, const Entry& e) { return x < e.x; });
    entries_.insert(at, entry);
    if (shape.hazard) newestHazardX_ = std::min(newestHazardX_, shape.position.x);
    added = true;
  }
  seenChildren_ = children.size();
  // A child read again later stands at most kRecheckBehind places before the last one
  // seen now; twice that many are kept in case several companions left at once.
  lastSeen_.clear();
  for (std::size_t i = children.size() > 2 * kRecheckBehind ? children.size() - 2 * kRecheckBehind : 0;
       i < children.size(); ++i) {
    lastSeen_.emplace_back(children[i]->gameObject());
  }
  return added;
}

void TrackIndex::Shift(float dx) {
  for (Entry& e : entries_) {
    e.x += dx;
    e.shape.position.x += dx;
  }
  if (newestHazardX_ != kNoHazard) newestHazardX_ += dx;
}

std::vector<TrackThing> TrackIndex::Between(float x0, float x1) const {
  std::vector<TrackThing> out;
  // Nothing placed on the track reaches more than this far from where it stands.
  constexpr float kWidest = 2.0f;
  auto it = std::lower_bound(entries_.begin(), entries_.end(), x0 - kWidest,
                             [](const Entry& e, float x) { return e.x < x; });
  for (; it != entries_.end() && it->x <= x1 + kWidest; ++it) {
    engine::GameObject* obj = it->object.Get();
    if (obj == nullptr || !obj->activeInHierarchy()) continue;
    TrackThing t = it->shape;
    t.position = obj->transform().position().xy();
    if (t.position.x < x0 - kWidest || t.position.x > x1 + kWidest) continue;
    if (t.blades) t.angle = obj->transform().rotation();
    out.push_back(t);
  }
  for (const auto& ref : companions_) {
    engine::GameObject* obj = ref.Get();
    if (obj == nullptr || !obj->activeInHierarchy()) continue;
    const engine::Vec2 p = obj->transform().position().xy();
    if (p.x < x0 || p.x > x1) continue;
    TrackThing t;
    t.position = p;
    t.hazard = false;
    out.push_back(t);
  }
  return out;
}

}  // namespace inkroll::autoplay
