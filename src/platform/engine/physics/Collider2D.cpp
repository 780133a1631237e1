#include "platform/engine/physics/Collider2D.h"

#include <atomic>
#include <cassert>
#include <cmath>
#include <numbers>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
// Below this scale a shape has no extent Box2D can work with; the collider sits out.
constexpr float kMinScale = 1e-4f;
// Poses relative to a moving body wobble by rounding; smaller changes are no change.
constexpr float kFrameTolerance = 1e-5f;

std::uint64_t NextColliderId() {
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

bool Near(float a, float b) {
  return std::fabs(a - b) <= kFrameTolerance;
}

}  // namespace

bool Collider2D::Frame::NearlyEquals(const Frame& o) const {
  return Near(position.x, o.position.x) && Near(position.y, o.position.y) && Near(radians, o.radians) &&
         Near(scale.x, o.scale.x) && Near(scale.y, o.scale.y);
}

bool Collider2D::Frame::operator==(const Frame& o) const {
  return position == o.position && radians == o.radians && scale == o.scale;
}

Collider2D::Collider2D() : id_(NextColliderId()) {}

Collider2D::~Collider2D() {
  assert(body_ == nullptr && "Collider2D: destroyed while still in the world");
}

// --- settings --------------------------------------------------------------------------

void Collider2D::SetIsTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  if (body_ == nullptr) return;
  // A trigger and a solid are different contacts: end the old ones now, start afresh.
  PhysicsWorld::RemovalScope removal(*world_);
  DestroyFixtures();
  world_->contacts_.EndPairsOf(*this);
  CreateFixtures();
  if (rigidbody_ != nullptr) rigidbody_->RefreshMass();
}

void Collider2D::SetOffset(Vec2 offset) {
  if (offset == offset_) return;
  offset_ = offset;
  RebuildShapes();
}

void Collider2D::SetSharedMaterial(std::optional<PhysicsMaterial2D> material) {
  material_ = material;
  RebuildShapes();
}

PhysicsMaterial2D Collider2D::EffectiveMaterial() const {
  if (material_) return *material_;
  if (rigidbody_ != nullptr) return rigidbody_->sharedMaterial();
  return PhysicsMaterial2D{};
}

// --- life cycle ------------------------------------------------------------------------

void Collider2D::OnEnable() {
  world_ = engine().GetSystem<PhysicsWorld>();
  if (world_ == nullptr) {
    Log::Error("PHYSICS", "collider on \"" + gameObject().name() +
                              "\" has no physics world; install one with engine::InstallPhysics");
    return;
  }
  Attach();
}

void Collider2D::OnDisable() {
  if (world_ == nullptr) return;
  Detach(true);
  world_ = nullptr;
}

void Collider2D::OnLayerChanged() {
  for (b2Fixture* f : fixtures_) f->Refilter();
}

Rigidbody2D* Collider2D::FindRunningRigidbody() const {
  for (Transform* t = &transform(); t != nullptr; t = t->parent()) {
    for (const auto& c : t->gameObject().components()) {
      auto* rb = dynamic_cast<Rigidbody2D*>(c.get());
      if (rb != nullptr && rb->isActiveAndEnabled() && rb->body_ != nullptr) return rb;
    }
  }
  return nullptr;
}

void Collider2D::Attach() {
  assert(body_ == nullptr && "Collider2D: attached twice");
  if (Rigidbody2D* rb = FindRunningRigidbody()) {
    rigidbody_ = rb;
    body_ = rb->body_;
    rb->colliders_.push_back(this);
    if (&rb->gameObject() != &gameObject()) PhysicsWorld::Watch(world_->compound_, *this, transform());
    CreateFixtures();
    rb->RefreshMass();
  } else {
    // Static colliders share one body and carry their pose in their shapes, so that Box2D
    // has no per-body work for them in a step.
    ground_ = world_->AcquireGround();
    body_ = world_->ground_[ground_].body;
    PhysicsWorld::Watch(world_->standalone_, *this, transform());
    transform().AddMoveWatcher();
    CreateFixtures();
    WakeOverlapping();
  }
}

void Collider2D::Detach(bool removal) {
  if (body_ == nullptr) return;
  if (removal) world_->contacts_.BeginRemoval();
  DestroyFixtures();
  if (removal) world_->contacts_.EndPairsOf(*this);
  if (rigidbody_ == nullptr) {
    PhysicsWorld::Unwatch(world_->standalone_, *this);
    transform().RemoveMoveWatcher();
    body_ = nullptr;
    ground_ = static_cast<std::size_t>(-1);
  } else {
    Rigidbody2D* rb = rigidbody_;
    ForgetBody();
    rb->RefreshMass();
  }
  if (removal) world_->contacts_.EndRemoval();
}

void Collider2D::ForgetBody() {
  if (rigidbody_ != nullptr) {
    auto& list = rigidbody_->colliders_;
    std::erase(list, this);
    if (pollSlot_ != static_cast<std::size_t>(-1)) PhysicsWorld::Unwatch(world_->compound_, *this);
  }
  fixtures_.clear();
  rigidbody_ = nullptr;
  body_ = nullptr;
}

void Collider2D::WakeOverlapping() {
  // Box2D leaves a sleeping body asleep when a static shape appears or moves onto it.
  for (b2Fixture* f : fixtures_) {
    for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) world_->WakeBodiesIn(f->GetAABB(i));
  }
}

// --- shapes ----------------------------------------------------------------------------

void Collider2D::RebuildShapes() {
  if (body_ == nullptr) return;
  // Shapes that come out the same keep their fixtures, and with them Box2D's contacts: a
  // line that grows at its head and drops its tail under a rolling ball keeps the segments
  // the ball touches, so the ball never loses and regains its contact on the way.
  reusable_ = std::move(fixtures_);
  fixtures_.clear();
  CreateFixtures();
  for (b2Fixture* f : reusable_) body_->DestroyFixture(f);
  if (rigidbody_ == nullptr) world_->ground_[ground_].fixtures -= static_cast<int>(reusable_.size());
  reusable_.clear();
  if (rigidbody_ != nullptr) rigidbody_->RefreshMass();
}

Collider2D::Frame Collider2D::ComputeFrame() const {
  Frame f;
  const Vec3 s = transform().lossyScale();
  f.scale = {s.x, s.y};
  if (rigidbody_ == nullptr) {
    // On a shared static body: at the origin until the world shifts, then where the shift
    // took it.
    const b2Vec2 origin = body_ != nullptr ? body_->GetPosition() : b2Vec2{0.0f, 0.0f};
    f.position = transform().position().xy() - Vec2{origin.x, origin.y};
    f.radians = transform().rotation() * kDegToRad;
  } else if (&rigidbody_->gameObject() != &gameObject()) {
    const Transform& bt = rigidbody_->transform();
    const float bodyRad = bt.rotation() * kDegToRad;
    const Vec2 d = transform().position().xy() - bt.position().xy();
    const float c = std::cos(-bodyRad);
    const float sn = std::sin(-bodyRad);
    f.position = {c * d.x - sn * d.y, sn * d.x + c * d.y};
    f.radians = (transform().rotation() - bt.rotation()) * kDegToRad;
  }
  return f;
}

bool Collider2D::OnTransformChanged() {
  if (body_ == nullptr) return false;
  // Re-parented under another body (or out from under one): the caller moves it over.
  if (FindRunningRigidbody() != rigidbody_) return true;
  RefreshShapes();
  return false;
}

void Collider2D::RefreshShapes() {
  const Frame now = ComputeFrame();
  if (rigidbody_ == nullptr) {
    // World poses are compared exactly: a tolerance would swallow small moves far out.
    if (now == frame_) return;
    RebuildShapes();
    WakeOverlapping();
  } else if (!now.NearlyEquals(frame_)) {
    RebuildShapes();
  }
}

void Collider2D::Rehome() {
  if (body_ == nullptr) return;
  Detach(true);
  Attach();
}

void Collider2D::CreateFixtures() {
  assert(fixtures_.empty() && "Collider2D: fixtures created twice");
  frame_ = ComputeFrame();
  if (std::fabs(frame_.scale.x) < kMinScale || std::fabs(frame_.scale.y) < kMinScale) return;
  BuildShapes();
}

void Collider2D::DestroyFixtures() {
  for (b2Fixture* f : fixtures_) body_->DestroyFixture(f);
  if (rigidbody_ == nullptr) world_->ground_[ground_].fixtures -= static_cast<int>(fixtures_.size());
  fixtures_.clear();
}

b2Vec2 Collider2D::ToBody(Vec2 local) const {
  const Vec2 q{(local.x + offset_.x) * frame_.scale.x, (local.y + offset_.y) * frame_.scale.y};
  if (frame_.radians == 0.0f) return {q.x + frame_.position.x, q.y + frame_.position.y};
  const float c = std::cos(frame_.radians);
  const float s = std::sin(frame_.radians);
  return {c * q.x - s * q.y + frame_.position.x, s * q.x + c * q.y + frame_.position.y};
}

float Collider2D::ToBodyRadius(float radius) const {
  return radius * std::fmax(std::fabs(frame_.scale.x), std::fabs(frame_.scale.y));
}

namespace {

bool SameShape(const b2Shape& a, const b2Shape& b) {
  if (a.GetType() != b.GetType() || a.m_radius != b.m_radius) return false;
  switch (a.GetType()) {
    case b2Shape::e_circle:
      return static_cast<const b2CircleShape&>(a).m_p == static_cast<const b2CircleShape&>(b).m_p;
    case b2Shape::e_edge: {
      const auto& ea = static_cast<const b2EdgeShape&>(a);
      const auto& eb = static_cast<const b2EdgeShape&>(b);
      // The ghost vertices count as well: a line's contacts are smoothed with them.
      return ea.m_vertex1 == eb.m_vertex1 && ea.m_vertex2 == eb.m_vertex2 && ea.m_oneSided == eb.m_oneSided &&
             ea.m_vertex0 == eb.m_vertex0 && ea.m_vertex3 == eb.m_vertex3;
    }
    case b2Shape::e_polygon: {
      const auto& pa = static_cast<const b2PolygonShape&>(a);
      const auto& pb = static_cast<const b2PolygonShape&>(b);
      if (pa.m_count != pb.m_count) return false;
      for (int i = 0; i < pa.m_count; ++i) {
        if (!(pa.m_vertices[i] == pb.m_vertices[i])) return false;
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

void Collider2D::AddShape(const b2Shape& shape) {
  const PhysicsMaterial2D material = EffectiveMaterial();
  for (auto it = reusable_.begin(); it != reusable_.end(); ++it) {
    b2Fixture* f = *it;
    if (f->IsSensor() == isTrigger_ && f->GetFriction() == material.friction &&
        f->GetRestitution() == material.bounciness && SameShape(*f->GetShape(), shape)) {
      fixtures_.push_back(f);
      reusable_.erase(it);
      return;
    }
  }
  b2FixtureDef def;
  def.shape = &shape;
  def.friction = material.friction;
  def.restitution = material.bounciness;
  def.density = 1.0f;
  def.isSensor = isTrigger_;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  fixtures_.push_back(body_->CreateFixture(&def));
  if (rigidbody_ == nullptr) ++world_->ground_[ground_].fixtures;
}

}  // namespace engine
