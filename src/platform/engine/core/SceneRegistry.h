#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

// A scene: a name, a build index and the code that fills it with objects.
struct SceneDefinition {
  std::string name;
  int buildIndex = -1;
  std::function<void(Engine&)> build;
};

// The scenes the game can load, by name or by build index.
class SceneRegistry {
 public:
  // Registers or replaces the scene of that name.
  void Register(SceneDefinition scene);
  const SceneDefinition* FindByName(std::string_view name) const;
  const SceneDefinition* FindByIndex(int buildIndex) const;
  const std::vector<SceneDefinition>& scenes() const { return scenes_; }

 private:
  std::vector<SceneDefinition> scenes_;
};

}  // namespace engine
