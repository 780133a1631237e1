#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/EngineSystem.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Input.h"
#include "platform/engine/core/Invoker.h"
#include "platform/engine/core/LayerRegistry.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneRegistry.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/core/Template.h"
#include "platform/engine/core/Time.h"

namespace engine {

// Owns every game object and runs the frame. One frame (Frame) is, in order:
//
//   1. Start for every component enabled before this frame began and not yet started
//   2. zero or more physics steps of 0.02 s of scaled time (at most kMaxStepsPerFrame):
//      every FixedUpdate, then each system's FixedStep (the physics world, contacts)
//   3. every Update
//   4. timed invocations, then each system's Update (tweens)
//   5. every LateUpdate, then each system's AfterLateUpdate (the virtual camera)
//   6. each system's Render
//   7. end of frame: objects passed to Destroy go away, then a requested scene load runs
//
// Structural changes made during a frame (new components, destruction, scene loads) take
// effect at the points above, never in the middle of a walk over the update list.
class Engine {
 public:
  static constexpr int kMaxStepsPerFrame = 8;

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // --- objects ---
  // A new, active, empty object under `parent` (a root when nullptr), in the active scene.
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  // Builds a template's hierarchy under `parent`, keeping the template's world pose when
  // worldPositionStays (the default), and awakens it once the build is complete.
  GameObject& Instantiate(const Template& recipe, Transform* parent = nullptr,
                          bool worldPositionStays = true);
  // The object and its children go away at the end of the frame; until then they work as
  // before and isDestroying() is true.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  // Keeps the object's whole hierarchy (its root) alive across scene loads.
  void DontDestroyOnLoad(GameObject& object);

  // Every component of type T (or derived from it) on an object active in the hierarchy
  // and not being destroyed: grouped by concrete type, in creation order within a type.
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> out;
    TypeMatch& match = typeMatches_[std::type_index(typeid(T))];
    // All items of a bucket share one dynamic type, so testing one tells for all; the answer
    // is kept per T, so a lookup costs one walk over the matching buckets only.
    while (match.checked < buckets_.size()) {
      const Component* probe = FirstLive(buckets_[match.checked]);
      if (probe == nullptr) break;  // decided once the bucket has a member again
      if (dynamic_cast<const T*>(probe) != nullptr) match.buckets.push_back(match.checked);
      ++match.checked;
    }
    auto take = [&out](const Bucket& bucket) {
      for (Component* c : bucket.items) {
        if (c != nullptr && !c->destroyed_ && !c->gameObject().isDestroying() &&
            c->gameObject().activeInHierarchy())
          out.push_back(static_cast<T*>(c));
      }
    };
    for (std::size_t index : match.buckets) take(buckets_[index]);
    for (std::size_t i = match.checked; i < buckets_.size(); ++i) {
      const Component* probe = FirstLive(buckets_[i]);
      if (probe != nullptr && dynamic_cast<const T*>(probe) != nullptr) take(buckets_[i]);
    }
    return out;
  }
  template <class T>
  T* FindObjectOfType() const {
    auto all = FindObjectsOfType<T>();
    return all.empty() ? nullptr : all.front();
  }
  // The first active object with the tag, in creation order; nullptr when none.
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
  // An active root object (or a path below one) by name.
  GameObject* Find(std::string_view path) const;
  std::size_t objectCount() const { return liveObjects_; }

  // Watched transforms (Transform::AddMoveWatcher) that changed since the last call, each
  // once; those destroyed since read as absent.
  std::vector<Ref<Transform>> TakeMovedTransforms();
  void NoteMovedTransform(Transform& transform) { movedTransforms_.emplace_back(transform); }

  // --- the world's origin ---
  // Moves everything placed in the world by `delta` in one go, between two frames' physics
  // steps: every root object whose components all move with the world, then every
  // component's own world positions (Component::OnWorldShift), with each system told before
  // and after. Relative positions stay as they were (exactly so for a shift by a power of
  // two of an object within a factor of two of it), so a long track can be played near the
  // origin where floats are fine-grained. Nothing moves for a zero delta.
  void ShiftWorld(Vec3 delta);
  // The sum of the shifts since the active scene was loaded: a position now is the position
  // the scene's own coordinates give it plus this.
  Vec3 worldShift() const { return worldShift_; }

  // --- scenes ---
  SceneRegistry& scenes() { return scenes_; }
  // Requests a load at the end of this frame. Unknown names log one error and change
  // nothing. The last request of a frame wins.
  void LoadScene(std::string_view name);
  void LoadScene(int buildIndex);
  const std::string& activeSceneName() const { return activeSceneName_; }
  int activeSceneBuildIndex() const { return activeSceneIndex_; }

  // --- the frame ---
  // Runs one frame that lasted `unscaledDt` seconds of real time.
  void Frame(float unscaledDt);
  // Applies pending destruction and scene loads now; for start-up and test set-up only.
  void ApplyPendingChanges();

  // --- services ---
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }
  Input& input() { return input_; }
  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  LayerRegistry& layers() { return layers_; }
  Invoker& invoker() { return invoker_; }

  // Systems may be added at any time, also from inside a system's or a component's call;
  // each takes its place among the others (EngineSystem.h). One added during a phase joins
  // that phase's walk when its place comes after the system that is running.
  template <class T>
  T& AddSystem(std::unique_ptr<T> system) {
    T& ref = *system;
    InsertSystem(std::move(system));
    return ref;
  }
  // The systems in the order they run.
  std::vector<const EngineSystem*> systems() const;
  template <class T>
  T* GetSystem() const {
    for (const auto& s : systems_) {
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    }
    return nullptr;
  }
  // Logs `message` as an error of `subsystem` the first time a lookup reports the missing
  // service `what` to this engine; later reports of the same `what` stay silent, so a
  // lookup made every frame logs one line. Returns true when it logged.
  bool ReportMissing(std::string_view subsystem, const std::string& what, std::string_view message);

 private:
  friend class GameObject;
  friend class Component;

  struct Bucket {
    std::type_index type;
    std::vector<Component*> items;
    std::size_t holes = 0;
  };
  struct ConstructionScope;
  // The buckets whose type is (or derives from) one looked-up type, found so far.
  struct TypeMatch {
    std::size_t checked = 0;  // buckets [0, checked) have been tested
    std::vector<std::size_t> buckets;
  };
  static const Component* FirstLive(const Bucket& bucket) {
    for (const Component* c : bucket.items) {
      if (c != nullptr) return c;
    }
    return nullptr;
  }

  // life cycle plumbing, called by GameObject and Component
  void OnComponentAttached(Component& c);
  void OnHierarchyActivated(GameObject& root);
  void OnHierarchyDeactivated(GameObject& root);
  void ActivateComponent(Component& c);
  void DeactivateComponent(Component& c);
  void JoinUpdates(Component& c);
  void LeaveUpdates(Component& c);
  void Register(std::unique_ptr<GameObject> object);

  void DestroyComponentNow(Component& c);
  void RunPendingStarts();
  void RunFixedSteps();
  template <class Fn>
  void ForEachRunning(Fn&& fn);
  static bool Doomed(const Component& c);
  void FlushDestroyed();
  void DestroyNow(GameObject& object);
  void CallOnDestroy(GameObject& object);
  void ReleaseHierarchy(GameObject& object);
  void InsertSystem(std::unique_ptr<EngineSystem> system);
  // Calls `call` on every system in place order; systems added meanwhile join as AddSystem says.
  template <class F>
  void WalkSystems(F&& call);
  void UnregisterComponent(Component& c);
  void LoadPendingScene();
  void Compact();

  Time time_;
  Random random_;
  Input input_;
  Screen screen_;
  LayerRegistry layers_;
  Invoker invoker_;
  SceneRegistry scenes_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;  // in place order
  std::size_t walking_ = 0;                             // the system a walk is at
  bool walkingSystems_ = false;
  std::unordered_set<std::string> reportedMissing_;

  std::vector<std::unique_ptr<GameObject>> objects_;  // every live object; nullptr holes
  std::size_t objectHoles_ = 0;
  std::size_t liveObjects_ = 0;
  std::vector<Bucket> buckets_;
  std::unordered_map<std::type_index, std::size_t> bucketOf_;
  mutable std::unordered_map<std::type_index, TypeMatch> typeMatches_;

  std::vector<Component*> updates_;  // running components in enable order; nullptr holes
  std::size_t updateHoles_ = 0;
  std::vector<Ref<Component>> pendingUpdates_;
  std::vector<Ref<GameObject>> pendingDestroy_;
  std::vector<Ref<Component>> pendingComponentDestroy_;
  std::vector<Ref<Transform>> movedTransforms_;

  int constructionDepth_ = 0;
  std::vector<Ref<Component>> awaitingConstruction_;  // attached while a build ran

  Vec3 worldShift_{};
  const SceneDefinition* pendingScene_ = nullptr;
  std::string activeSceneName_;
  int activeSceneIndex_ = -1;
};

}  // namespace engine
