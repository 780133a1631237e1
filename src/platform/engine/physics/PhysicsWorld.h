#pragma once

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/core/EngineSystem.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Vec2.h"
#include "platform/engine/core/Vec3.h"
#include "platform/engine/physics/ContactTracker.h"
#include "platform/engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;
class Engine;
class Rigidbody2D;
class Transform;

// The 2D physics world, on Box2D. Each physics step (after every FixedUpdate) it:
//   1. moves bodies whose transforms game code moved, rotated or rescaled since the last step
//   2. steps the simulation by the engine's fixed step
//   3. writes the pose of every awake moving body back to its transform
//   4. delivers the step's collision and trigger calls to the components of both objects
// Colliders without a Rigidbody2D are shapes of one shared static body, so Box2D spends
// nothing on them per step; the world only compares their transform's version.
// Layers collide with every layer until scene data says otherwise.
class PhysicsWorld : public EngineSystem {
 public:
  static constexpr std::uint32_t kAllLayers = 0xffffffffu;
  static constexpr float kDefaultRayDistance = 10000.0f;
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;

  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;

  Vec2 gravity() const;
  void SetGravity(Vec2 gravity);  // default (0, -9.81)

  // The collision matrix. Changes apply from the next step, to contacts that already exist too.
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  // By layer name; an unknown name logs one error, changes nothing and returns false.
  bool IgnoreLayerCollision(std::string_view layerA, std::string_view layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;
  // The layers that `layer` collides with, one bit per layer.
  std::uint32_t GetLayerCollisionMask(int layer) const;

  void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

  // The nearest collider on one of the mask's layers that a ray from `origin` along
  // `direction` meets within `distance`. Colliders the origin lies inside are not hit.
  // Sees bodies as they were after the last step (or as game code placed them since, for
  // colliders created since).
  RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kDefaultRayDistance,
                       std::uint32_t layerMask = kAllLayers) const;

  void FixedStep(Engine& engine, float dt) override;
  // A shift of the world moves Box2D's origin (every body, contact and proxy at once, so
  // contacts and their warm starts live on) and takes the moved transforms as they are.
  void WorldShifting(Engine& engine, Vec3 delta) override;
  void WorldShifted(Engine& engine, Vec3 delta) override;

  Engine& engine() const { return engine_; }
  // Bodies of enabled Rigidbody2D components (the shared bodies of static colliders not counted).
  std::size_t bodyCount() const { return static_cast<std::size_t>(world_->GetBodyCount()) - ground_.size(); }

 private:
  friend class Collider2D;
  friend class Rigidbody2D;

  // Decides from the collision matrix whether two shapes may touch.
  class LayerFilter : public b2ContactFilter {
   public:
    explicit LayerFilter(const PhysicsWorld& world) : world_(world) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

   private:
    const PhysicsWorld& world_;
  };

  // A transform whose changes the world watches, with the version it last saw.
  template <class T>
  struct Watched {
    T* item;
    const Transform* transform;
    std::uint64_t version;
  };
  template <class T>
  static void Watch(std::vector<Watched<T>>& list, T& item, const Transform& t);
  template <class T>
  static void Unwatch(std::vector<Watched<T>>& list, T& item);

  b2Body* CreateBody(const b2BodyDef& def);
  void WakeBodiesIn(const b2AABB& box);
  // Destroys a body and delivers the exits of the contacts it ends at once.
  void DestroyBody(b2Body* body);
  void Refilter();
  void PullTransforms();
  void PushPoses();

  // Scope in which contacts that end count as removed (exits delivered when it closes).
  struct RemovalScope {
    explicit RemovalScope(PhysicsWorld& w) : world(w) { world.contacts_.BeginRemoval(); }
    ~RemovalScope() { world.contacts_.EndRemoval(); }
    PhysicsWorld& world;
  };

  Engine& engine_;
  std::unique_ptr<b2World> world_;
  // Colliders without a Rigidbody2D are fixtures of these static bodies (at the origin until
  // the world shifts; a shape is placed relative to its body's position). Box2D finds a
  // fixture to destroy by walking its body's list, so no body holds more than a few
  // hundred: unloading a level of tens of thousands stays linear. Box2D also walks every
  // body several times a step (about 4.5 ns each on this machine), so the bodies are not
  // made smaller than that: 512 fixtures keep 20,000 static colliders to 40 bodies.
  static constexpr int kFixturesPerGroundBody = 512;
  struct GroundBody {
    b2Body* body;
    int fixtures;
  };
  std::size_t AcquireGround();
  std::vector<GroundBody> ground_;
  ContactTracker contacts_;
  LayerFilter filter_{*this};
  std::array<std::uint32_t, 32> collisionMask_;
  bool queriesHitTriggers_ = true;

  std::vector<Watched<Rigidbody2D>> bodies_;     // every enabled Rigidbody2D
  std::vector<Watched<Collider2D>> standalone_;  // colliders with a static body of their own
  std::vector<Watched<Collider2D>> compound_;    // colliders under a body on an ancestor
  std::vector<Ref<Collider2D>> rehome_;          // re-parented onto another body this step
};

// Installs the physics world in an engine (once; later calls return the same world).
PhysicsWorld& InstallPhysics(Engine& engine);

}  // namespace engine
