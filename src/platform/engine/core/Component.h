#pragma once

#include <cstddef>
#include <functional>

#include "platform/engine/core/Object.h"
#include "platform/engine/core/Vec3.h"

namespace engine {

class Collider2D;
class Engine;
class GameObject;
class Transform;
struct Collision2D;

// Base of every behaviour. The engine calls the life-cycle hooks in this order:
//
//   Awake        once, when the component first exists on an object that is active in the
//                hierarchy (at once, or when the object is first activated; objects built by
//                a scene or a template are awakened after the whole build has run)
//   OnEnable     each time it becomes enabled and its object active in the hierarchy
//   Start        once, at the beginning of the first frame that begins while it is enabled
//                (a component added or enabled during a frame starts on the next one)
//   FixedUpdate  every physics step, before the physics world steps
//   contacts     collision and trigger calls, delivered after the world has stepped
//   Update       every frame
//   LateUpdate   every frame, after every Update, timed invocation and tween
//   OnDisable    each time it stops being enabled or active in the hierarchy
//   OnDestroy    once, when the object or the component is destroyed (only if Awake ran)
//
// Within one phase, components run in the order in which they were enabled.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return running_; }

  // Runs one of this component's own operations after `delay` seconds of scaled time.
  // Cancelled when the component is destroyed.
  template <class T>
  void Invoke(void (T::*method)(), float delay) {
    T* self = static_cast<T*>(this);
    ScheduleInvoke([self, method] { (self->*method)(); }, delay);
  }
  void CancelInvoke();
  bool IsInvoking() const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

  // The object's layer changed (physics refilters at once).
  virtual void OnLayerChanged() {}
  // The object's transform was given another parent (its children keep theirs).
  virtual void OnTransformParentChanged() {}

  // The world was shifted by `delta` (Engine::ShiftWorld): every root object that moves
  // with the world has been moved already. A component that keeps world positions of its
  // own (trail points, particles, a plan) moves them by `delta` too. Called on every
  // component, active or not.
  virtual void OnWorldShift(Vec3 /*delta*/) {}
  // False keeps a root object where it is when the world shifts: a screen-space interface,
  // or an object whose children keep world positions of their own and move them themselves.
  // Asked of the components of root objects only.
  virtual bool MovesWithWorld() const { return true; }

 private:
  friend class Engine;
  friend class GameObject;
  friend class ContactDispatch;

  void ScheduleInvoke(std::function<void()> call, float delay);

  GameObject* owner_ = nullptr;
  bool enabled_ = true;     // the component's own flag
  bool awoken_ = false;     // Awake has run
  bool running_ = false;    // OnEnable has run and OnDisable has not since
  bool started_ = false;    // Start has run
  bool destroyed_ = false;  // Destroy was called on it or its object
  bool finalized_ = false;  // OnDestroy has run (or was skipped because Awake never ran)
  static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
  std::size_t updateSlot_ = kNoSlot;  // index in the engine's update list
  bool pendingUpdate_ = false;        // waiting to join the update list next frame
  std::size_t bucket_ = kNoSlot;      // the engine's per-type registry this component is in
  std::size_t bucketSlot_ = kNoSlot;  // and its index there
};

}  // namespace engine
