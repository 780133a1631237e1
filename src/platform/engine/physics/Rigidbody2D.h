#pragma once

#include <box2d/box2d.h>

#include <cstddef>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Vec2.h"
#include "platform/engine/physics/PhysicsMaterial2D.h"

namespace engine {

class Collider2D;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

enum class ForceMode2D {
  Force,    // a continuous force in newtons, integrated over the next physics step
  Impulse,  // an instant change of momentum
};

// A physics body. Colliders on this object and its descendants (up to the next body) are
// its shapes. Each physics step the body's pose is written to the transform; moving or
// rotating the transform in game code moves the body before the next step.
// Every property may be set before the component is enabled (scene data) or while it runs.
// Angles are in degrees, angular velocity in degrees per second, counter-clockwise.
// Everything a body is made with, set at once by Rigidbody2D::Define instead of setter by
// setter. The defaults are a new body's.
struct Rigidbody2DDefinition {
  float mass = 1.0f;
  float linearDrag = 0.0f;
  float angularDrag = 0.05f;
  bool freezeRotation = false;
  float gravityScale = 1.0f;
  bool simulated = true;
  bool sleepingAllowed = true;
  PhysicsMaterial2D material{};
};

class Rigidbody2D : public Component {
 public:
  Rigidbody2D();
  ~Rigidbody2D() override;

  void SetBodyType(RigidbodyType2D type);

  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);

  // Off: the body neither moves nor collides and keeps its velocity for when it returns.
  bool simulated() const { return simulated_; }
  void SetSimulated(bool simulated);

  Vec2 velocity() const;
  void SetVelocity(Vec2 velocity);
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  // Dynamic bodies only; the shapes share it out by area.
  float mass() const { return mass_; }
  void SetMass(float mass);
  float linearDrag() const { return linearDrag_; }
  void SetLinearDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);
  // A body that may not sleep stays awake even at rest.
  bool sleepingAllowed() const { return sleepingAllowed_; }
  void SetSleepingAllowed(bool allowed);

  // Friction and bounciness of the colliders that have no material of their own.
  const PhysicsMaterial2D& sharedMaterial() const { return material_; }
  void SetSharedMaterial(PhysicsMaterial2D material);
  // Sets every property of the definition.
  void Define(const Rigidbody2DDefinition& definition);

  // Force mode: applied during the next physics step only (call it every FixedUpdate for
  // a steady push). Impulse mode: changes the velocity at once. Ignored unless the body is
  // dynamic and simulated.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);

  Vec2 position() const;   // of the body, world units
  float rotation() const;  // degrees
  bool IsAwake() const;
  void WakeUp();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Collider2D;
  friend class PhysicsWorld;

  void CreateBody();
  void DestroyBody();
  void AdoptColliders();
  // The transform was moved by game code: teleport the body.
  void OnTransformChanged();
  // Writes the body's pose to the transform after a step.
  void PushPose();
  void RefreshMass();
  void RebuildColliders();

  RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
  float gravityScale_ = 1.0f;
  bool simulated_ = true;
  Vec2 velocity_{};
  float angularVelocity_ = 0.0f;  // degrees per second, kept while there is no body
  float mass_ = 1.0f;
  float linearDrag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool freezeRotation_ = false;
  bool sleepingAllowed_ = true;
  PhysicsMaterial2D material_{};

  PhysicsWorld* world_ = nullptr;
  b2Body* body_ = nullptr;
  std::vector<Collider2D*> colliders_;
  std::size_t pollSlot_ = static_cast<std::size_t>(-1);
};

}  // namespace engine
