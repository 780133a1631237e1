/*
 * Keeps scenes in registration order and finds them by linear search; names stay unique, while a
 * shared build index yields the scene registered first.
 */
#include "platform/engine/core/SceneRegistry.h"

#include <utility>

namespace engine {

void SceneRegistry::Register(SceneDefinition scene) {
  for (auto& existing : scenes_) {
    if (existing.name == scene.name) {
      existing = std::move(scene);
      return;
    }
  }
  // Growth can move the elements, which invalidates pointers from earlier lookups.
  scenes_.push_back(std::move(scene));
}

const SceneDefinition* SceneRegistry::FindByName(std::string_view name) const {
  for (const auto& s : scenes_) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

const SceneDefinition* SceneRegistry::FindByIndex(int buildIndex) const {
  for (const auto& s : scenes_) {
    if (s.buildIndex == buildIndex) return &s;
  }
  return nullptr;
}

}  // namespace engine
