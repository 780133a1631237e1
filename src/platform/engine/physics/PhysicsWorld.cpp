/*
 * Owns the Box2D world and keeps it and the engine's transforms in agreement both ways. Transform
 * changes are found by comparing version numbers: moves by game code are pulled in before a step,
 * and poses from the simulation are written back after it with their new versions recorded.
 * Watched items store their own list slot in pollSlot_, which makes leaving a list cheap but means
 * a list must not be edited while it is walked. Box2D asks the layer matrix through the filter.
 */
#include "platform/engine/physics/PhysicsWorld.h"

#include <cassert>
#include <string>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/RayCaster.h"
#include "platform/engine/physics/Rigidbody2D.h"

namespace engine {

PhysicsWorld::PhysicsWorld(Engine& engine)
    : EngineSystem(SystemPlace::kPhysics),
      engine_(engine),
      world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
  collisionMask_.fill(kAllLayers);
  world_->SetContactListener(&contacts_);
  world_->SetContactFilter(&filter_);
}

PhysicsWorld::~PhysicsWorld() {
  // Components are gone by now (the engine destroys objects before systems); whatever is
  // left goes without calls.
  world_->SetContactListener(nullptr);
  // contacts_ and filter_ are declared after world_, so they are destroyed before it; clearing
  // both pointers keeps the world from holding dangling ones in between.
  world_->SetContactFilter(nullptr);
}

Vec2 PhysicsWorld::gravity() const {
  const b2Vec2 g = world_->GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
  world_->SetGravity({gravity.x, gravity.y});
  // Box2D does not apply gravity to sleeping bodies, so without waking them a resting body would
  // ignore the new value. Only dynamic bodies respond to gravity.
  for (b2Body* b = world_->GetBodyList(); b != nullptr; b = b->GetNext()) {
    if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
  }
}

// --- layers ----------------------------------------------------------------------------

bool PhysicsWorld::LayerFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  // Every fixture in this world must carry its Collider2D in the user data; both pointers are used
  // without a null check.
  const auto* ca = reinterpret_cast<const Collider2D*>(a->GetUserData().pointer);
  const auto* cb = reinterpret_cast<const Collider2D*>(b->GetUserData().pointer);
  return !world_.GetIgnoreLayerCollision(ca->gameObject().layer(), cb->gameObject().layer());
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  assert(layerA >= 0 && layerA < 32 && layerB >= 0 && layerB < 32 && "PhysicsWorld: layer outside 0..31");
  const auto a = static_cast<std::size_t>(layerA);
  const auto b = static_cast<std::size_t>(layerB);
  // The matrix is kept symmetric: ignoring layers 3 and 5 clears bit 5 of row 3 (0xffffffdf) and
  // bit 3 of row 5 (0xfffffff7). One row is therefore enough to tell whether anything changed, and
  // a call that changes nothing skips the walk over all fixtures.
  const std::uint32_t old = collisionMask_[a];
  if (ignore) {
    collisionMask_[a] &= ~(1u << b);
    collisionMask_[b] &= ~(1u << a);
  } else {
    collisionMask_[a] |= 1u << b;
    collisionMask_[b] |= 1u << a;
  }
  if (collisionMask_[a] != old) Refilter();
}

bool PhysicsWorld::IgnoreLayerCollision(std::string_view layerA, std::string_view layerB, bool ignore) {
  const int a = engine_.layers().NameToLayer(layerA);
  const int b = engine_.layers().NameToLayer(layerB);
  if (a < 0 || b < 0) {
    Log::Error("PHYSICS", "no layer named \"" + std::string(a < 0 ? layerA : layerB) +
                              "\"; the collision matrix is unchanged");
    return false;
  }
  IgnoreLayerCollision(a, b, ignore);
  return true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
  // A layer outside 0..31 counts as not ignored; the check also keeps the shift below within the
  // width of the mask.
  if (layerA < 0 || layerA >= 32 || layerB < 0 || layerB >= 32) return false;
  return (collisionMask_[static_cast<std::size_t>(layerA)] & (1u << layerB)) == 0;
}

std::uint32_t PhysicsWorld::GetLayerCollisionMask(int layer) const {
  if (layer < 0 || layer >= 32) return 0;
  return collisionMask_[static_cast<std::size_t>(layer)];
}

void PhysicsWorld::Refilter() {
  for (b2Body* b = world_->GetBodyList(); b != nullptr; b = b->GetNext()) {
    // Flags the fixture's existing contacts for filtering and touches its proxies, so pairs that
    // are newly allowed are found as well as those newly forbidden.
    for (b2Fixture* f = b->GetFixtureList(); f != nullptr; f = f->GetNext()) f->Refilter();
  }
}

// --- queries ---------------------------------------------------------------------------

RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance,
                                   std::uint32_t layerMask) const {
  RayCaster caster(world_->GetContactManager().m_broadPhase, layerMask, queriesHitTriggers_);
  return caster.Cast(origin, direction, distance);
}

// --- the step --------------------------------------------------------------------------

void PhysicsWorld::FixedStep(Engine& /*engine*/, float dt) {
  PullTransforms();
  contacts_.BeginStep();
  world_->Step(dt, kVelocityIterations, kPositionIterations);
  // Before the delivery, so that the hooks read transforms that already hold this step's poses.
  PushPoses();
  contacts_.Deliver(&filter_);
}

void PhysicsWorld::WorldShifting(Engine& /*engine*/, Vec3 delta) {
  // Box2D subtracts the new origin from every position, hence the negation: with delta.x = -100
  // the origin is 100, and a body at x = 120 lands at 20.
  world_->ShiftOrigin({-delta.x, -delta.y});
}

void PhysicsWorld::WorldShifted(Engine& /*engine*/, Vec3 /*delta*/) {
  // The transforms moved exactly as Box2D did: nothing is to be teleported or rebuilt.
  for (auto& w : bodies_) w.version = w.transform->version();
  for (auto& w : standalone_) w.version = w.transform->version();
  for (auto& w : compound_) w.version = w.transform->version();
}

void PhysicsWorld::PullTransforms() {
  for (auto& w : bodies_) {
    if (w.transform->version() == w.version) continue;
    w.version = w.transform->version();
    w.item->OnTransformChanged();
  }
  // Static colliders cost nothing per step: their transforms report when they move.
  for (const Ref<Transform>& moved : engine_.TakeMovedTransforms()) {
    Transform* t = moved.Get();
    if (t == nullptr) continue;
    for (const auto& c : t->gameObject().components()) {
      auto* collider = dynamic_cast<Collider2D*>(c.get());
      // pollSlot_ indexes whichever list holds the collider, so a slot in range proves nothing: a
      // collider at slot 2 of compound_ would find a stranger at standalone_[2]. The comparison of
      // items settles it, and an unwatched collider's slot, the largest size_t, fails the range
      // check.
      if (collider == nullptr || collider->pollSlot_ >= standalone_.size() ||
          standalone_[collider->pollSlot_].item != collider)
        continue;
      auto& w = standalone_[collider->pollSlot_];
      if (w.transform->version() == w.version) continue;
      w.version = w.transform->version();
      if (collider->OnTransformChanged()) rehome_.emplace_back(*collider);
    }
  }
  for (auto& w : compound_) {
    if (w.transform->version() == w.version) continue;
    w.version = w.transform->version();
    if (w.item->OnTransformChanged()) rehome_.emplace_back(*w.item);
  }
  // After the walks: moving a collider to another body edits the lists walked above.
  for (const Ref<Collider2D>& c : rehome_) {
    if (Collider2D* collider = c.Get()) collider->Rehome();
  }
  rehome_.clear();
}

void PhysicsWorld::PushPoses() {
  for (auto& w : bodies_) {
    const b2Body* body = w.item->body_;
    // Static, disabled and sleeping bodies have no new pose to write.
    if (body == nullptr || body->GetType() == b2_staticBody || !body->IsEnabled() || !body->IsAwake())
      continue;
    w.item->PushPose();
    // Taken after the write, otherwise the next PullTransforms would mistake the simulated pose
    // for a move by game code.
    w.version = w.transform->version();
  }
}

// --- bookkeeping -----------------------------------------------------------------------

b2Body* PhysicsWorld::CreateBody(const b2BodyDef& def) {
  assert(!world_->IsLocked() && "PhysicsWorld: bodies cannot be created during a step");
  return world_->CreateBody(&def);
}

std::size_t PhysicsWorld::AcquireGround() {
  for (std::size_t i = 0; i < ground_.size(); ++i) {
    // Bodies with room are reused before a new one is made. The count is not raised here; it has
    // to be kept up as fixtures come and go for the limit to hold.
    if (ground_[i].fixtures < kFixturesPerGroundBody) return i;
  }
  b2BodyDef def;  // static, at the origin (shapes are placed relative to it: Collider2D::ComputeFrame)
  ground_.push_back({world_->CreateBody(&def), 0});
  return ground_.size() - 1;
}

void PhysicsWorld::WakeBodiesIn(const b2AABB& box) {
  struct Waker : b2QueryCallback {
    bool ReportFixture(b2Fixture* f) override {
      if (f->GetBody()->GetType() != b2_staticBody) f->GetBody()->SetAwake(true);
      // Returning false would end the query at the first fixture.
      return true;
    }
  } waker;
  world_->QueryAABB(&waker, box);
}

void PhysicsWorld::DestroyBody(b2Body* body) {
  assert(!world_->IsLocked() && "PhysicsWorld: bodies cannot be destroyed during a step");
  // Opened before the destruction because Box2D reports the ended contacts from inside
  // DestroyBody; the scope closes after the body is gone.
  RemovalScope removal(*this);
  world_->DestroyBody(body);
}

template <class T>
void PhysicsWorld::Watch(std::vector<Watched<T>>& list, T& item, const Transform& t) {
  assert(item.pollSlot_ == static_cast<std::size_t>(-1) && "PhysicsWorld: watched twice");
  item.pollSlot_ = list.size();
  list.push_back({&item, &t, t.version()});
}

template <class T>
void PhysicsWorld::Unwatch(std::vector<Watched<T>>& list, T& item) {
  // Removes in constant time by moving the last entry into the gap, so order is not kept. Of four
  // entries, removing slot 1 moves entry 3 there and sets its pollSlot_ to 1. When the item is
  // itself the last, it is briefly given its own slot again, which is why its pollSlot_ is reset
  // at the end.
  const std::size_t slot = item.pollSlot_;
  assert(slot < list.size() && list[slot].item == &item && "PhysicsWorld: not watched here");
  list[slot] = list.back();
  list[slot].item->pollSlot_ = slot;
  list.pop_back();
  item.pollSlot_ = static_cast<std::size_t>(-1);
}

// The template bodies exist only in this source file, so the instances that other source files
// link against are spelled out here.
template void PhysicsWorld::Watch(std::vector<Watched<Rigidbody2D>>&, Rigidbody2D&, const Transform&);
template void PhysicsWorld::Unwatch(std::vector<Watched<Rigidbody2D>>&, Rigidbody2D&);
template void PhysicsWorld::Watch(std::vector<Watched<Collider2D>>&, Collider2D&, const Transform&);
template void PhysicsWorld::Unwatch(std::vector<Watched<Collider2D>>&, Collider2D&);

PhysicsWorld& InstallPhysics(Engine& engine) {
  if (PhysicsWorld* existing = engine.GetSystem<PhysicsWorld>()) return *existing;
  return engine.AddSystem(std::make_unique<PhysicsWorld>(engine));
}

}  // namespace engine
