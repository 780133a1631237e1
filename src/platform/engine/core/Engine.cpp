/*
 * Runs the object life cycle and the frame around one idea: callbacks may change anything, so
 * changes are queued and lists keep their shape while they are walked. Attached components are
 * registered by concrete type, awakened and enabled, then wait to join the update list at the
 * start of a frame. Destroy and LoadScene leave requests that ApplyPendingChanges carries out
 * after the frame's walks. Removal leaves null holes in the object, update and type lists, so
 * stored slots stay valid until Compact closes the gaps and rewrites them. Queues hold Ref
 * handles, which read as null once their target is gone.
 */
#include "platform/engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "platform/engine/core/Log.h"

namespace engine {

// While at least one scope is open, components attached or activated are only noted;
// they are awakened and enabled, in the order noted, when the outermost scope closes.
struct Engine::ConstructionScope {
  explicit ConstructionScope(Engine& e) : engine(e) { ++engine.constructionDepth_; }
  // The list is moved out before the walk because an Awake may open a scope of its own, which
  // fills and drains the member again. The depth is already 0 here, so components attached by
  // these callbacks activate at once.
  ~ConstructionScope() {
    if (--engine.constructionDepth_ > 0) return;
    auto noted = std::move(engine.awaitingConstruction_);
    engine.awaitingConstruction_.clear();
    for (const auto& ref : noted) {
      if (Component* c = ref.Get()) engine.ActivateComponent(*c);
    }
  }
  Engine& engine;
};

Engine::Engine() = default;

bool Engine::ReportMissing(std::string_view subsystem, const std::string& what, std::string_view message) {
  // The set remembers each `what`, so the second insert of the same key reports false and nothing
  // is logged.
  if (!reportedMissing_.insert(what).second) return false;
  Log::Error(subsystem, message);
  return true;
}

Engine::~Engine() {
  // Objects go before systems: components release what they hold in the systems.
  // Indexed: an OnDestroy may create objects and grow the table.
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    // Only roots are passed on, since DestroyNow takes the children with it.
    if (objects_[i] && objects_[i]->transform().parent() == nullptr) DestroyNow(*objects_[i]);
  }
  // Handles what the OnDestroy calls above queued through Destroy, while the systems still exist.
  FlushDestroyed();
  objects_.clear();
  systems_.clear();
}

// --- objects -------------------------------------------------------------------------

void Engine::Register(std::unique_ptr<GameObject> object) {
  // The slot is the index the object is about to get, so it must be read before the push.
  // ReleaseHierarchy relies on it to find the owning pointer.
  object->slot_ = objects_.size();
  objects_.push_back(std::move(object));
  ++liveObjects_;
}

GameObject& Engine::CreateObject(std::string name, Transform* parent) {
  auto owned = std::make_unique<GameObject>(*this, std::move(name));
  // The reference is taken before ownership moves into the table; it stays good when the table
  // grows, as only the pointers move.
  GameObject& obj = *owned;
  Register(std::move(owned));
  if (parent != nullptr) obj.transform().SetParent(parent, false);
  return obj;
}

GameObject& Engine::Instantiate(const Template& recipe, Transform* parent, bool worldPositionStays) {
  // Closes on return, after the parent is set, so an Awake sees the finished hierarchy in its
  // final place. Inside another build it only lowers the depth, and the outer scope does the
  // awakening.
  ConstructionScope scope(*this);
  GameObject& obj = CreateObject(recipe.name);
  if (recipe.build) recipe.build(obj);
  if (parent != nullptr) obj.transform().SetParent(parent, worldPositionStays);
  return obj;
}

namespace {

// The flag is private to GameObject and this is a free function, so the caller passes in the code
// that sets it.
void MarkDestroying(GameObject& object, void (*mark)(GameObject&)) {
  mark(object);
  for (Transform* child : object.transform().children()) MarkDestroying(child->gameObject(), mark);
}

}  // namespace

void Engine::Destroy(GameObject& object) {
  if (object.destroying_) return;
  // Marking the whole subtree makes a later Destroy of a child return early, so only the top
  // object is queued.
  MarkDestroying(object, [](GameObject& o) { o.destroying_ = true; });
  pendingDestroy_.emplace_back(object);
}

void Engine::Destroy(Component& component) {
  if (component.destroyed_) return;
  component.destroyed_ = true;
  pendingComponentDestroy_.emplace_back(component);
}

void Engine::DontDestroyOnLoad(GameObject& object) {
  // The flag goes on the root because LoadPendingScene looks at roots only.
  object.transform().root().gameObject().retained_ = true;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
  for (const auto& obj : objects_) {
    if (obj && obj->activeInHierarchy_ && !obj->destroying_ && obj->tag_ == tag) return obj.get();
  }
  return nullptr;
}

std::vector<GameObject*> Engine::FindAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto& obj : objects_) {
    if (obj && obj->activeInHierarchy_ && !obj->destroying_ && obj->tag_ == tag) out.push_back(obj.get());
  }
  return out;
}

GameObject* Engine::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& obj : objects_) {
    if (!obj || obj->transform().parent() != nullptr || obj->name_ != head) continue;
    // For "A/B/C" the root must be named "A" and "B/C" is looked up below it. When that fails or
    // the result is inactive, the search goes on with the next root of the same name.
    GameObject* found = slash == std::string_view::npos ? obj.get() : obj->FindChild(path.substr(slash + 1));
    if (found != nullptr && found->activeInHierarchy_) return found;
  }
  return nullptr;
}

std::vector<Ref<Transform>> Engine::TakeMovedTransforms() {
  std::vector<Ref<Transform>> moved = std::move(movedTransforms_);
  movedTransforms_.clear();
  for (const auto& ref : moved) {
    // Clearing the flag lets the transform be queued again for the next call.
    if (Transform* t = ref.Get()) t->moveQueued_ = false;
  }
  return moved;
}

// --- life cycle plumbing ---------------------------------------------------------------

void Engine::OnComponentAttached(Component& c) {
  // typeid gives the dynamic type, so the component must be fully constructed by now. A new type
  // gets the next bucket index; try_emplace leaves the index of a known type alone.
  const std::type_index type(typeid(c));
  auto [it, inserted] = bucketOf_.try_emplace(type, buckets_.size());
  if (inserted) buckets_.push_back(Bucket{type, {}, 0});
  Bucket& bucket = buckets_[it->second];
  c.bucket_ = it->second;
  c.bucketSlot_ = bucket.items.size();
  bucket.items.push_back(&c);

  if (constructionDepth_ > 0) {
    awaitingConstruction_.emplace_back(c);
  } else if (c.owner_->activeInHierarchy()) {
    ActivateComponent(c);
  }
}

// A component destroyed, or on an object destroyed, during this frame: it gets no further
// life-cycle calls (no OnEnable, Start or updates), only its OnDisable and OnDestroy when the
// frame ends. A service copy that removes itself in Awake therefore never starts.
bool Engine::Doomed(const Component& c) {
  return c.destroyed_ || c.owner_->destroying_;
}

void Engine::ActivateComponent(Component& c) {
  if (c.destroyed_ || !c.owner_->activeInHierarchy()) return;
  if (!c.awoken_) {
    // Set before the call, so an activation nested inside Awake cannot run it a second time.
    c.awoken_ = true;
    c.Awake();
  }
  // Everything is tested again because Awake may have disabled or destroyed the component, or
  // deactivated its object.
  if (c.enabled_ && !c.running_ && !Doomed(c) && c.owner_->activeInHierarchy()) {
    c.running_ = true;
    // Joining before OnEnable keeps the enable order: if this OnEnable activates another
    // component, that one is queued behind this one.
    JoinUpdates(c);
    c.OnEnable();
  }
}

void Engine::DeactivateComponent(Component& c) {
  if (!c.running_) return;
  // Cleared before OnDisable, so a nested deactivation returns at once and each OnEnable is
  // answered by one OnDisable.
  c.running_ = false;
  LeaveUpdates(c);
  c.OnDisable();
}

void Engine::JoinUpdates(Component& c) {
  if (c.updateSlot_ != Component::kNoSlot || c.pendingUpdate_) return;
  c.pendingUpdate_ = true;
  pendingUpdates_.emplace_back(c);
}

void Engine::LeaveUpdates(Component& c) {
  // The queued entry stays behind but no longer counts. If the component is enabled again before
  // the next frame, the queue holds it twice; RunPendingStarts accepts the first entry, clears the
  // flag and skips the second.
  c.pendingUpdate_ = false;
  if (c.updateSlot_ == Component::kNoSlot) return;
  // A hole instead of an erase: a walk may be under way, and the slots stored in the other
  // components must stay right.
  updates_[c.updateSlot_] = nullptr;
  c.updateSlot_ = Component::kNoSlot;
  ++updateHoles_;
}

void Engine::OnHierarchyActivated(GameObject& root) {
  // Stops at an object that is itself inactive, so everything below it stays asleep too.
  if (!root.activeInHierarchy_) return;
  // Copies: a callback may add components or re-parent children.
  std::vector<Ref<Component>> comps;
  comps.reserve(root.components_.size());
  for (const auto& c : root.components_) comps.emplace_back(*c);
  for (const auto& ref : comps) {
    Component* c = ref.Get();
    if (c == nullptr) continue;
    if (constructionDepth_ > 0) {
      awaitingConstruction_.emplace_back(*c);
    } else {
      ActivateComponent(*c);
    }
  }
  std::vector<Ref<GameObject>> children;
  for (Transform* t : root.transform().children()) children.emplace_back(t->gameObject());
  for (const auto& ref : children) {
    GameObject* child = ref.Get();
    // A child that a callback has moved to another parent is no longer part of this hierarchy and
    // is skipped.
    if (child != nullptr && child->transform().parent() == &root.transform()) OnHierarchyActivated(*child);
  }
}

// Works from the leaves up, the reverse of activation: children are disabled before the components
// of their parent. The lists are copied as handles because an OnDisable may change them.
void Engine::OnHierarchyDeactivated(GameObject& root) {
  std::vector<Ref<GameObject>> children;
  for (Transform* t : root.transform().children()) children.emplace_back(t->gameObject());
  for (const auto& ref : children) {
    if (GameObject* child = ref.Get()) OnHierarchyDeactivated(*child);
  }
  std::vector<Ref<Component>> comps;
  for (const auto& c : root.components_) comps.emplace_back(*c);
  for (const auto& ref : comps) {
    if (Component* c = ref.Get()) DeactivateComponent(*c);
  }
}

// --- the frame -----------------------------------------------------------------------

template <class Fn>
void Engine::ForEachRunning(Fn&& fn) {
  // Components that join during the walk wait in pendingUpdates_; those that leave turn
  // their slot into a hole. The list itself never moves during the walk.
  const std::size_t count = updates_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = updates_[i];
    if (c != nullptr && c->running_ && !Doomed(*c)) fn(*c);
  }
}

void Engine::RunPendingStarts() {
  if (pendingUpdates_.empty()) return;
  // Taken out first, so whatever a Start enables lands in the emptied queue and waits for the next
  // frame.
  auto joining = std::move(pendingUpdates_);
  pendingUpdates_.clear();
  std::vector<Ref<Component>> starting;
  for (const auto& ref : joining) {
    Component* c = ref.Get();
    if (c == nullptr || !c->pendingUpdate_ || !c->running_) continue;
    c->pendingUpdate_ = false;
    c->updateSlot_ = updates_.size();
    updates_.push_back(c);
    // A component that was disabled and enabled again rejoins the list here without a second
    // Start.
    if (!c->started_) starting.emplace_back(*c);
  }
  for (const auto& ref : starting) {
    Component* c = ref.Get();
    // An earlier Start may have disabled or destroyed this one. If it was only disabled, started_
    // stays false and its Start runs when it joins again.
    if (c == nullptr || !c->running_ || c->started_ || Doomed(*c)) continue;
    c->started_ = true;
    c->Start();
  }
}

void Engine::InsertSystem(std::unique_ptr<EngineSystem> system) {
  // upper_bound finds the spot after all systems of the same place, so equals run in the order
  // they were added.
  const auto at = std::upper_bound(
      systems_.begin(), systems_.end(), system->place(),
      [](SystemPlace place, const std::unique_ptr<EngineSystem>& placed) { return place < placed->place(); });
  // Kept as an index because the insert invalidates the iterator. With walking_ at 2 and an insert
  // at 1, the running system moves to 3 and walking_ follows it, so it is not called twice.
  const auto index = static_cast<std::size_t>(at - systems_.begin());
  systems_.insert(at, std::move(system));
  // Before the running system: it runs from the next phase on, and the walk stays where it was.
  if (walkingSystems_ && index <= walking_) ++walking_;
}

std::vector<const EngineSystem*> Engine::systems() const {
  std::vector<const EngineSystem*> inOrder;
  inOrder.reserve(systems_.size());
  for (const auto& s : systems_) inOrder.push_back(s.get());
  return inOrder;
}

template <class F>
void Engine::WalkSystems(F&& call) {
  // A walk inside a walk (a scene loaded from a system's call) keeps the outer one's place.
  const std::size_t outer = walking_;
  const bool outerWalking = walkingSystems_;
  walkingSystems_ = true;
  // The size is read on each pass, so a system inserted further on is reached in this same walk.
  for (walking_ = 0; walking_ < systems_.size(); ++walking_) call(*systems_[walking_]);
  walking_ = outer;
  walkingSystems_ = outerWalking;
}

void Engine::RunFixedSteps() {
  constexpr double kStep = static_cast<double>(Time::kFixedDeltaTime);
  time_.fixedAccumulator_ += static_cast<double>(time_.deltaTime_);
  int steps = 0;
  // With steps of 0.02 s, a frame of 0.05 s runs two steps and carries 0.01 s over. The small
  // tolerance lets a sum that rounding left just short of a step still count; the remainder can
  // then dip below zero, which is why it is clamped at the end.
  while (time_.fixedAccumulator_ + 1e-7 >= kStep && steps < kMaxStepsPerFrame) {
    time_.fixedAccumulator_ -= kStep;
    ++steps;
    time_.inFixedStep_ = true;
    ForEachRunning([](Component& c) { c.FixedUpdate(); });
    WalkSystems([this](EngineSystem& s) { s.FixedStep(*this, Time::kFixedDeltaTime); });
    time_.inFixedStep_ = false;
  }
  // Beyond the cap the game slows down instead of piling up steps.
  if (steps == kMaxStepsPerFrame && time_.fixedAccumulator_ >= kStep) time_.fixedAccumulator_ = 0.0;
  if (time_.fixedAccumulator_ < 0.0) time_.fixedAccumulator_ = 0.0;
}

void Engine::Frame(float unscaledDt) {
  if (unscaledDt < 0.0f) unscaledDt = 0.0f;
  time_.unscaledDeltaTime_ = unscaledDt;
  time_.unscaledTime_ += static_cast<double>(unscaledDt);
  // The cap applies to real time before scaling, so a time scale above 1 can still give a longer
  // delta. At scale 0 no physics step runs, yet Update and LateUpdate do, with a delta of 0.
  time_.deltaTime_ = std::min(unscaledDt, Time::kMaximumDeltaTime) * time_.timeScale_;
  time_.time_ += static_cast<double>(time_.deltaTime_);
  ++time_.frameCount_;

  RunPendingStarts();
  RunFixedSteps();
  ForEachRunning([](Component& c) { c.Update(); });
  invoker_.Advance(time_.deltaTime_);
  WalkSystems([this](EngineSystem& s) { s.Update(*this, time_.deltaTime_); });
  ForEachRunning([](Component& c) { c.LateUpdate(); });
  WalkSystems([this](EngineSystem& s) { s.AfterLateUpdate(*this); });
  WalkSystems([this](EngineSystem& s) { s.Render(*this); });

  ApplyPendingChanges();
  input_.EndFrame();
}

// The order matters: systems see the end of the frame with destroyed objects gone, and the new
// scene is built after that. Compact moves entries and changes slots, so it must not run during a
// walk over these lists.
void Engine::ApplyPendingChanges() {
  FlushDestroyed();
  WalkSystems([this](EngineSystem& s) { s.EndOfFrame(*this); });
  LoadPendingScene();
  Compact();
}

// --- destruction -----------------------------------------------------------------------

void Engine::FlushDestroyed() {
  // Repeats until both queues are empty, because an OnDestroy may queue more. Components go before
  // objects in each round.
  while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
    auto comps = std::move(pendingComponentDestroy_);
    pendingComponentDestroy_.clear();
    for (const auto& ref : comps) {
      if (Component* c = ref.Get()) DestroyComponentNow(*c);
    }
    auto objs = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (const auto& ref : objs) {
      if (GameObject* o = ref.Get()) DestroyNow(*o);
    }
  }
}

void Engine::DestroyComponentNow(Component& c) {
  c.destroyed_ = true;
  DeactivateComponent(c);
  if (!c.finalized_) {
    c.finalized_ = true;
    if (c.awoken_) c.OnDestroy();
  }
  // The registries hold raw pointers, so the component must leave them before the erase below
  // frees it.
  UnregisterComponent(c);
  auto& list = c.owner_->components_;
  // Searched for only now, since OnDisable and OnDestroy may have changed the list.
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
  if (it != list.end()) list.erase(it);
}

void Engine::DestroyNow(GameObject& object) {
  // The callbacks below can lead to this object being freed; the guard then reads as null and
  // nothing more is touched.
  Ref<GameObject> guard(object);
  object.destroying_ = true;
  OnHierarchyDeactivated(object);
  if (!guard) return;
  CallOnDestroy(object);
  if (!guard) return;
  // The parent outlives this object, so its child list must drop the pointer before the release.
  if (Transform* parent = object.transform().parent()) {
    auto& siblings = const_cast<std::vector<Transform*>&>(parent->children());
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &object.transform()), siblings.end());
  }
  ReleaseHierarchy(object);
}

// Calls the hooks from the leaves up and frees no object itself. Memory goes later, in
// ReleaseHierarchy, so an OnDestroy can still reach the parent objects above it.
void Engine::CallOnDestroy(GameObject& object) {
  std::vector<Ref<GameObject>> children;
  for (Transform* t : object.transform().children()) children.emplace_back(t->gameObject());
  for (const auto& ref : children) {
    if (GameObject* child = ref.Get()) CallOnDestroy(*child);
  }
  object.destroying_ = true;
  std::vector<Ref<Component>> comps;
  for (const auto& c : object.components_) comps.emplace_back(*c);
  for (const auto& ref : comps) {
    Component* c = ref.Get();
    if (c == nullptr) continue;
    c->destroyed_ = true;
    DeactivateComponent(*c);
    if (!c->finalized_) {
      // Set before the hook, so a nested destruction cannot call OnDestroy again.
      c->finalized_ = true;
      if (c->awoken_) c->OnDestroy();
    }
  }
}

void Engine::ReleaseHierarchy(GameObject& object) {
  // Copy: releasing a child frees it, and the vector lives in the parent we still use.
  const std::vector<Transform*> children = object.transform().children();
  for (Transform* child : children) ReleaseHierarchy(child->gameObject());
  // Clears the raw pointers in the update list and type buckets before the reset below frees the
  // components with their object.
  for (const auto& c : object.components_) UnregisterComponent(*c);
  const std::size_t slot = object.slot_;
  assert(slot < objects_.size() && objects_[slot].get() == &object && "Engine: object table out of sync");
  objects_[slot].reset();
  ++objectHoles_;
  --liveObjects_;
}

void Engine::UnregisterComponent(Component& c) {
  c.destroyed_ = true;
  LeaveUpdates(c);
  // Already out of its bucket, so a second call does not count the hole twice.
  if (c.bucket_ == Component::kNoSlot) return;
  Bucket& bucket = buckets_[c.bucket_];
  bucket.items[c.bucketSlot_] = nullptr;
  ++bucket.holes;
  c.bucket_ = Component::kNoSlot;
  c.bucketSlot_ = Component::kNoSlot;
}

// --- scenes --------------------------------------------------------------------------

void Engine::LoadScene(std::string_view name) {
  const SceneDefinition* scene = scenes_.FindByName(name);
  if (scene == nullptr) {
    Log::Error("SCENE",
               "no scene named \"" + std::string(name) + "\"; staying on \"" + activeSceneName_ + "\"");
    return;
  }
  // Only the pointer is kept, so the definition must stay at its address until the frame ends. A
  // failed lookup returns earlier and leaves a previous request standing.
  pendingScene_ = scene;
}

void Engine::LoadScene(int buildIndex) {
  const SceneDefinition* scene = scenes_.FindByIndex(buildIndex);
  if (scene == nullptr) {
    Log::Error("SCENE", "no scene with build index " + std::to_string(buildIndex) + "; staying on \"" +
                            activeSceneName_ + "\"");
    return;
  }
  pendingScene_ = scene;
}

void Engine::ShiftWorld(Vec3 delta) {
  if (delta == Vec3{}) return;
  WalkSystems([this, delta](EngineSystem& s) { s.WorldShifting(*this, delta); });
  // Objects made or destroyed by a component's answer are not walked twice.
  const std::size_t count = objects_.size();
  for (std::size_t i = 0; i < count; ++i) {
    GameObject* obj = objects_[i].get();
    if (obj == nullptr || obj->transform().parent() != nullptr) continue;
    const auto& comps = obj->components();
    // One component that refuses holds back the whole root, children included. A root without
    // components moves.
    if (std::any_of(comps.begin(), comps.end(), [](const auto& c) { return !c->MovesWithWorld(); })) continue;
    Transform& t = obj->transform();
    // Children keep their local positions and follow their root, so moving them too would shift
    // them twice.
    t.SetLocalPosition(t.localPosition() + delta);
  }
  for (std::size_t i = 0; i < count && i < objects_.size(); ++i) {
    GameObject* obj = objects_[i].get();
    if (obj == nullptr) continue;
    for (const auto& c : obj->components()) c->OnWorldShift(delta);
  }
  // Added after the components have answered: in OnWorldShift the sum is still the old one, in
  // WorldShifted the new one. After two shifts of -1024 it is -2048, and a scene position of 2100
  // is now at 52.
  worldShift_ += delta;
  WalkSystems([this, delta](EngineSystem& s) { s.WorldShifted(*this, delta); });
}

void Engine::LoadPendingScene() {
  if (pendingScene_ == nullptr) return;
  // The request is cleared before anything runs, so a LoadScene made while this scene is built
  // stays pending for a later load.
  const SceneDefinition* scene = std::exchange(pendingScene_, nullptr);
  // A new scene is built in its own coordinates.
  worldShift_ = {};

  // Collected as handles first, because destroying one root may free another or add to the table.
  std::vector<Ref<GameObject>> doomed;
  for (const auto& obj : objects_) {
    if (obj && obj->transform().parent() == nullptr && !obj->retained_) doomed.emplace_back(*obj);
  }
  for (const auto& ref : doomed) {
    if (GameObject* o = ref.Get()) DestroyNow(*o);
  }
  // Finishes what those OnDestroy calls queued before the new scene is built.
  FlushDestroyed();

  activeSceneName_ = scene->name;
  activeSceneIndex_ = scene->buildIndex;
  {
    // The block ends the scope before SceneLoaded, so systems meet a scene whose active objects
    // are awake.
    ConstructionScope scope(*this);
    if (scene->build) scene->build(*this);
  }
  WalkSystems([this](EngineSystem& s) { s.SceneLoaded(*this); });
}

void Engine::Compact() {
  // Packs once a quarter of the slots are holes: 25 of 100 do it, 24 do not. The cost is thus
  // spread over many removals.
  if (objectHoles_ > 0 && objectHoles_ * 4 >= objects_.size()) {
    std::size_t out = 0;
    for (auto& obj : objects_) {
      if (!obj) continue;
      obj->slot_ = out;
      // Entries only move down and keep their order, which the tag lookups depend on. Before the
      // first hole an entry is moved onto itself, which unique_ptr allows.
      objects_[out++] = std::move(obj);
    }
    objects_.resize(out);
    objectHoles_ = 0;
  }
  if (updateHoles_ > 0 && updateHoles_ * 4 >= updates_.size()) {
    std::size_t out = 0;
    for (Component* c : updates_) {
      if (c == nullptr) continue;
      // The stored slot must follow the move, or LeaveUpdates would blank another component's
      // entry.
      c->updateSlot_ = out;
      updates_[out++] = c;
    }
    updates_.resize(out);
    updateHoles_ = 0;
  }
  // Buckets themselves stay even when empty, because bucketOf_ and typeMatches_ refer to them by
  // index.
  for (Bucket& bucket : buckets_) {
    if (bucket.holes == 0 || bucket.holes * 4 < bucket.items.size()) continue;
    std::size_t out = 0;
    for (Component* c : bucket.items) {
      if (c == nullptr) continue;
      c->bucketSlot_ = out;
      bucket.items[out++] = c;
    }
    bucket.items.resize(out);
    bucket.holes = 0;
  }
}

}  // namespace engine
