#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Vec2.h"
#include "platform/engine/physics/PhysicsMaterial2D.h"

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

// Base of every collider. A collider joins the nearest enabled Rigidbody2D on its own
// object or an ancestor; without one it is static where its transform is (moving such a
// collider is allowed, and costs a rebuild of its shapes). Its shapes
// follow the transform's scale (a zero scale removes them until the scale returns) and,
// under a body on an ancestor, its pose relative to that body.
// Geometry, trigger flag and material may be set before or after the collider is enabled;
// a change rebuilds the shapes without breaking contacts that continue.
class Collider2D : public Component {
 public:
  Collider2D();
  ~Collider2D() override;

  // A trigger reports overlaps (OnTrigger...) instead of colliding.
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);

  // Shifts the shape within the object's local space.
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);

  // The collider's own material; without one it uses its body's.
  const std::optional<PhysicsMaterial2D>& sharedMaterial() const { return material_; }
  void SetSharedMaterial(std::optional<PhysicsMaterial2D> material);

  // The body this collider is part of, or nullptr when it is static on its own.
  Rigidbody2D* attachedRigidbody() const { return rigidbody_; }
  // Number of simulated shapes (0 while disabled, degenerate or scaled to zero).
  std::size_t shapeCount() const { return fixtures_.size(); }
  // A stable serial number, used to order contact pairs.
  std::uint64_t id() const { return id_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnLayerChanged() override;

  // Subclasses call this after changing their geometry.
  void RebuildShapes();
  // Adds the collider's shapes through AddShape; points go through ToBody first.
  virtual void BuildShapes() = 0;
  // A point of the collider's local space (before the offset) in its body's space.
  b2Vec2 ToBody(Vec2 local) const;
  // A radius in the collider's local space scaled to the body's space.
  float ToBodyRadius(float radius) const;
  void AddShape(const b2Shape& shape);

 private:
  friend class ContactTracker;
  friend class PhysicsWorld;
  friend class Rigidbody2D;

  // Placement of the collider's local space within its body: offset, angle, scale.
  struct Frame {
    Vec2 position;
    float radians = 0.0f;
    Vec2 scale{1.0f, 1.0f};
    bool NearlyEquals(const Frame& o) const;
    bool operator==(const Frame& o) const;
  };

  void Attach();
  // removal: contacts end now and exits are delivered at once (disable, deactivate).
  void Detach(bool removal);
  // The body on an ancestor (or this object) was destroyed along with our fixtures.
  void ForgetBody();
  void WakeOverlapping();
  void CreateFixtures();
  void DestroyFixtures();
  Frame ComputeFrame() const;
  // The transform changed under game code: rebuilds the shapes if they moved. Returns true
  // when the collider now belongs to another body and must be moved there (Rehome).
  bool OnTransformChanged();
  void RefreshShapes();
  void Rehome();
  PhysicsMaterial2D EffectiveMaterial() const;
  Rigidbody2D* FindRunningRigidbody() const;

  bool isTrigger_ = false;
  Vec2 offset_{};
  std::optional<PhysicsMaterial2D> material_;
  std::uint64_t id_;

  PhysicsWorld* world_ = nullptr;  // while enabled
  b2Body* body_ = nullptr;         // the body our fixtures are on
  Rigidbody2D* rigidbody_ = nullptr;
  std::vector<b2Fixture*> fixtures_;
  std::vector<b2Fixture*> reusable_;  // during a rebuild: the old fixtures not yet matched
  Frame frame_{};
  std::size_t pollSlot_ = static_cast<std::size_t>(-1);  // index in the world's poll list
  std::size_t ground_ = static_cast<std::size_t>(-1);    // which shared static body, when static
};

}  // namespace engine
