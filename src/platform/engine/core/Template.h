#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Engine;
class GameObject;

// A recipe for a game object hierarchy, the engine's stand-in for a prefab. Instantiate
// creates a root object named exactly `name` and runs `build` on it to add components and
// children; the new hierarchy is awakened only after `build` returns, so components see
// the fields the recipe set. Scenes hand templates to components as TemplateRef.
struct Template {
  std::string name;
  std::function<void(GameObject&)> build;
};

using TemplateRef = std::shared_ptr<const Template>;

inline TemplateRef MakeTemplate(std::string name, std::function<void(GameObject&)> build) {
  return std::make_shared<const Template>(Template{std::move(name), std::move(build)});
}

}  // namespace engine
