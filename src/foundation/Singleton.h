#pragma once

#include <mutex>
#include <string>

#include "foundation/TypeName.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

namespace inkroll {

// Base of the scene services: components with one instance per scene, reached through
// T::Instance(engine) instead of a stored reference. Each T has its own class-wide cache
// and lock.
//
// Instance finds the live instance among active objects (keeping the first the engine
// lists and destroying the objects of any others). A scene that lacks the service gets
// nothing: the lookup returns nullptr and logs one line per service and scene, and the
// caller skips what the service would have done. Services are placed by the scenes (scene
// data in src/scenes/) and by whatever builds a scene of its own (a test fixture). The
// cache is a Ref, so after a scene change the previous scene's instance reads as absent and
// the lookup starts over.
template <class T>
class Singleton : public engine::Component {
 public:
  // The live T, or nullptr when the scene has none. Use the result at once; do not keep it
  // across scene loads.
  static T* Instance(engine::Engine& engine) {
    std::lock_guard<std::recursive_mutex> hold(_lock);
    T* cached = _instance.Get();
    if (cached == nullptr || &cached->engine() != &engine) {
      cached = Lookup(engine);
    }
    return cached;
  }

 private:
  static T* Lookup(engine::Engine& engine) {
    const std::vector<T*> found = engine.FindObjectsOfType<T>();
    if (found.empty()) {
      const std::string name = ClassName<T>();
      const std::string& scene = engine.activeSceneName();
      engine.ReportMissing(
          "SERVICES", name + " in " + scene,
          "scene \"" + scene + "\" has no active " + name + "; what asks for it does nothing");
      return nullptr;
    }
    T* first = found.front();
    _instance = first;
    for (std::size_t i = 1; i < found.size(); ++i) {
      // A second copy on the kept instance's own object would take the keeper with it.
      if (&found[i]->gameObject() != &first->gameObject()) engine.Destroy(found[i]->gameObject());
    }
    return first;
  }

  static inline engine::Ref<T> _instance;
  static inline std::recursive_mutex _lock;  // re-entrant: a T's Awake may ask for Instance
};

}  // namespace inkroll
