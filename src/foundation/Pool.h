#pragma once

#include <deque>
#include <string>
#include <unordered_map>

#include "foundation/Singleton.h"
#include "platform/engine/core/Template.h"

namespace inkroll {

// Recycles objects that are spawned again and again, grouped by name. Pooled objects are
// inactive children of the pool's object. An object is handed out from the pool only while
// its list holds at least two, so the last one of every name stays pooled.
class Pool : public Singleton<Pool> {
 public:
  using Registry = std::unordered_map<std::string, std::deque<engine::Ref<engine::GameObject>>>;

  // Files every direct child of the pool's object under its own name.
  void PoolInit();
  // A pooled object named like `o`, or a fresh copy of it, active and under `father`
  // (keeping its world position).
  engine::GameObject& GetObject(const engine::Template& o, engine::Transform* father);
  // Deactivates `obj`, moves it under the pool's object and files it under `name`.
  void PushObject(const std::string& name, engine::GameObject& obj);
  // Forgets every name and list; the objects themselves are left alone.
  void Clear();

  // The class-wide registry, shared by every Pool and kept for the whole process. Entries
  // whose object died with an earlier scene (or belongs to another engine) are dropped
  // before a list is counted, so they are never handed out.
  static Registry& pool() { return registry_; }
  // An empty registry: the state a new process starts with.
  static void ResetClassWideState() { registry_.clear(); }

 protected:
  void Start() override { PoolInit(); }

 private:
  std::deque<engine::Ref<engine::GameObject>>* LiveList(const std::string& name);

  static inline Registry registry_;
};

}  // namespace inkroll
