/*
 * Wraps a Box2D body that exists only while the component is enabled and a physics world is
 * installed. Settings are stored in fields and passed on to the body when there is one, so they
 * can be made at any time and CreateBody applies them together. Enabling creates the body and then
 * takes over the colliders that belong to it; disabling saves the velocities, releases the
 * colliders and destroys the body. During a step the world calls OnTransformChanged to move the
 * body after its transform, and PushPose for the other direction.
 */
#include "platform/engine/physics/Rigidbody2D.h"

#include <cassert>
#include <numbers>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Angles and angular velocities are in degrees on the component and in radians in Box2D, so each
// crossing converts: 180 degrees per second becomes pi.
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

b2BodyType ToBox2D(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Dynamic:
      return b2_dynamicBody;
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
  }
  return b2_dynamicBody;
}

}  // namespace

Rigidbody2D::Rigidbody2D() = default;

Rigidbody2D::~Rigidbody2D() {
  // OnDisable has to run before destruction, since that is where the body is given back to the
  // world.
  assert(body_ == nullptr && "Rigidbody2D: destroyed while still in the world");
}

// --- properties ------------------------------------------------------------------------

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (type == type_) return;
  type_ = type;
  if (body_ == nullptr) return;
  body_->SetType(ToBox2D(type));
  // Box2D recomputes the mass from the shapes when the type changes, so the set mass has to be
  // applied again afterwards.
  RefreshMass();
  body_->SetAwake(true);
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (body_ == nullptr) return;
  body_->SetGravityScale(scale);
  // A sleeping body would not react to the new scale.
  body_->SetAwake(true);
}

void Rigidbody2D::SetSimulated(bool simulated) {
  if (simulated == simulated_) return;
  simulated_ = simulated;
  if (body_ == nullptr) return;
  if (simulated) {
    body_->SetEnabled(true);
    body_->SetAwake(true);
  } else {
    // Box2D keeps a disabled body's velocity; its contacts end, with their exits now.
    PhysicsWorld::RemovalScope removal(*world_);
    body_->SetEnabled(false);
    // The pairs are closed inside the removal scope, so their exits go out when it ends rather
    // than with the next step.
    for (Collider2D* c : colliders_) world_->contacts_.EndPairsOf(*c);
  }
}

Vec2 Rigidbody2D::velocity() const {
  // The field serves only while there is no body; once the simulation runs, the body's own value
  // is the current one and the field may be stale.
  if (body_ == nullptr) return velocity_;
  const b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  velocity_ = velocity;
  if (body_ != nullptr) body_->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::angularVelocity() const {
  return body_ == nullptr ? angularVelocity_ : body_->GetAngularVelocity() * kRadToDeg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (body_ != nullptr) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::SetMass(float mass) {
  // The negated test refuses NaN as well as zero and negative values, and the previous mass stays
  // in force.
  if (!(mass > 0.0f)) {
    Log::Error("PHYSICS",
               "mass must be positive; \"" + gameObject().name() + "\" keeps " + std::to_string(mass_));
    return;
  }
  mass_ = mass;
  RefreshMass();
}

void Rigidbody2D::SetLinearDrag(float drag) {
  // Negative drag would speed the body up, so it is raised to zero.
  linearDrag_ = drag < 0.0f ? 0.0f : drag;
  if (body_ != nullptr) body_->SetLinearDamping(linearDrag_);
}

void Rigidbody2D::SetAngularDrag(float drag) {
  angularDrag_ = drag < 0.0f ? 0.0f : drag;
  if (body_ != nullptr) body_->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (body_ != nullptr) body_->SetFixedRotation(freeze);
}

void Rigidbody2D::SetSleepingAllowed(bool allowed) {
  sleepingAllowed_ = allowed;
  if (body_ != nullptr) body_->SetSleepingAllowed(allowed);
}

void Rigidbody2D::Define(const Rigidbody2DDefinition& definition) {
  // Going through the setters applies their checks and updates a live body as well. The body type
  // and the velocities are left as they are.
  SetMass(definition.mass);
  SetLinearDrag(definition.linearDrag);
  SetAngularDrag(definition.angularDrag);
  SetFreezeRotation(definition.freezeRotation);
  SetGravityScale(definition.gravityScale);
  SetSimulated(definition.simulated);
  SetSleepingAllowed(definition.sleepingAllowed);
  SetSharedMaterial(definition.material);
}

void Rigidbody2D::SetSharedMaterial(PhysicsMaterial2D material) {
  material_ = material;
  RebuildColliders();
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  // Nothing is stored for later: a push given without a body, while not simulated or to a body
  // that is not dynamic is dropped.
  if (body_ == nullptr || !simulated_ || type_ != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Force) {
    // Box2D clears forces after each step: exactly one step of push.
    body_->ApplyForceToCenter({force.x, force.y}, true);
  } else {
    // An impulse changes the velocity at once by impulse / mass, so 6 on a mass of 2 adds 3. The
    // last argument wakes a sleeping body.
    body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
  }
}

Vec2 Rigidbody2D::position() const {
  // With a body, this is the simulated pose. A transform moved by game code shows up here only
  // after the next step has pulled it in.
  if (body_ == nullptr) return transform().position().xy();
  const b2Vec2 p = body_->GetPosition();
  return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
  return body_ == nullptr ? transform().rotation() : body_->GetAngle() * kRadToDeg;
}

bool Rigidbody2D::IsAwake() const {
  return body_ != nullptr && body_->IsAwake();
}

void Rigidbody2D::WakeUp() {
  if (body_ != nullptr) body_->SetAwake(true);
}

// --- life cycle ------------------------------------------------------------------------

void Rigidbody2D::OnEnable() {
  world_ = engine().GetSystem<PhysicsWorld>();
  if (world_ == nullptr) {
    Log::Error("PHYSICS", "body on \"" + gameObject().name() +
                              "\" has no physics world; install one with engine::InstallPhysics");
    return;
  }
  // The body has to exist before colliders can be moved onto it.
  CreateBody();
  AdoptColliders();
}

void Rigidbody2D::OnDisable() {
  if (world_ == nullptr) return;
  DestroyBody();
  // Only the component went off: its colliders carry on as static ones (or join a body
  // further up). When the whole object goes inactive they are disabled next anyway.
  if (gameObject().activeInHierarchy()) {
    for (Collider2D* c : gameObject().GetComponentsInChildren<Collider2D>(false)) {
      // Picks up the running colliders that were left without a body. world_ is cleared only after
      // this, because DestroyBody still needs it.
      if (c->isActiveAndEnabled() && c->world_ != nullptr && c->body_ == nullptr) c->Attach();
    }
  }
  world_ = nullptr;
}

void Rigidbody2D::CreateBody() {
  b2BodyDef def;
  def.type = ToBox2D(type_);
  const Vec3 p = transform().position();
  def.position = {p.x, p.y};
  def.angle = transform().rotation() * kDegToRad;
  def.linearVelocity = {velocity_.x, velocity_.y};
  def.angularVelocity = angularVelocity_ * kDegToRad;
  def.linearDamping = linearDrag_;
  def.angularDamping = angularDrag_;
  def.allowSleep = sleepingAllowed_;
  def.fixedRotation = freezeRotation_;
  def.enabled = simulated_;
  def.gravityScale = gravityScale_;
  body_ = world_->CreateBody(def);
  // Watching starts after the pose was read, so the version recorded matches the new body and the
  // first step does not treat it as moved.
  PhysicsWorld::Watch(world_->bodies_, *this, transform());
  RefreshMass();
}

void Rigidbody2D::DestroyBody() {
  if (body_ == nullptr) return;
  // Saved so that CreateBody can start the next body with the same motion when the component is
  // enabled again.
  const b2Vec2 v = body_->GetLinearVelocity();
  velocity_ = {v.x, v.y};
  angularVelocity_ = body_->GetAngularVelocity() * kRadToDeg;
  PhysicsWorld::Unwatch(world_->bodies_, *this);
  // Box2D frees the fixtures with the body; the colliders only forget them.
  PhysicsWorld::RemovalScope removal(*world_);
  // Walks a copy, so the loop stays valid even if forgetting the body edits colliders_.
  const std::vector<Collider2D*> attached = colliders_;
  for (Collider2D* c : attached) {
    world_->contacts_.EndPairsOf(*c);
    c->ForgetBody();
  }
  colliders_.clear();
  b2Body* body = body_;
  // Cleared before the world destroys the body, so component code run by the exit calls finds no
  // body here instead of a dangling pointer.
  body_ = nullptr;
  world_->DestroyBody(body);
}

void Rigidbody2D::AdoptColliders() {
  for (Collider2D* c : gameObject().GetComponentsInChildren<Collider2D>(false)) {
    if (!c->isActiveAndEnabled() || c->world_ == nullptr || c->rigidbody_ == this) continue;
    if (c->FindRunningRigidbody() != this) continue;  // a nearer body owns it
    // The collider has to leave its present body first, since a Box2D fixture cannot change
    // bodies.
    c->Detach(true);
    c->Attach();
  }
}

void Rigidbody2D::OnTransformChanged() {
  if (body_ == nullptr) return;
  const Vec3 p = transform().position();
  body_->SetTransform({p.x, p.y}, transform().rotation() * kDegToRad);
  // A teleport wakes the body and whatever it was touching, which may now hang in the air.
  if (body_->GetType() != b2_staticBody) body_->SetAwake(true);
  // Sleeping neighbours would otherwise stay where they are after their support has gone.
  for (b2ContactEdge* e = body_->GetContactList(); e != nullptr; e = e->next) e->other->SetAwake(true);
  // Box2D bodies have no scale, so a rescaled transform can only take effect through the shapes.
  for (std::size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->RefreshShapes();
}

void Rigidbody2D::PushPose() {
  const b2Vec2 p = body_->GetPosition();
  // Box2D knows nothing of z, so the transform's own depth is read and written back unchanged. The
  // caller must make sure that body_ is set.
  const float z = transform().position().z;
  transform().SetPosition({p.x, p.y, z});
  transform().SetRotation(body_->GetAngle() * kRadToDeg);
}

void Rigidbody2D::RefreshMass() {
  if (body_ == nullptr || body_->GetType() != b2_dynamicBody) return;
  // Starts again from the totals of the present shapes, so that a mass set earlier does not enter
  // the scaling.
  body_->ResetMassData();
  b2MassData data;
  body_->GetMassData(&data);
  const bool hasShapes = body_->GetFixtureList() != nullptr;
  if (!hasShapes) {
    // b2Vec2 leaves its fields unset by default: zero every field, or Box2D folds a garbage
    // centre into the velocity when the next shape arrives.
    data.mass = 0.0f;
    data.center.SetZero();
    data.I = 0.0f;
  }
  // Box2D's mass comes from shape areas; ours is set directly. The rotational inertia
  // keeps its shape-derived distribution, scaled to the set mass.
  const float c2 = b2Dot(data.center, data.center);
  // Box2D gives the inertia about the body's origin, so the part due to the offset centre is taken
  // off, the rest scaled, and the offset added again for the new mass. Shapes of mass 2 centred at
  // (1, 0) with inertia 3 have 3 - 2 = 1 about their centre; a set mass of 6 scales that by 3,
  // giving 3 + 6 = 9.
  const float centralInertia = data.I - data.mass * c2;
  const float scale = data.mass > 0.0f ? mass_ / data.mass : 0.0f;
  data.I = centralInertia * scale + mass_ * c2;
  data.mass = mass_;
  if (!hasShapes) data.I = 0.0f;
  body_->SetMassData(&data);
}

void Rigidbody2D::RebuildColliders() {
  // Does nothing while no colliders are attached; a material set then simply stays in material_.
  for (std::size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->RebuildShapes();
}

}  // namespace engine
