#pragma once

#include <functional>
#include <vector>

#include "platform/engine/core/Ref.h"

namespace engine {

class Component;

// Timed invocations of components' own operations, counted in scaled time. A call whose
// component has been destroyed is dropped silently.
class Invoker {
 public:
  void Schedule(Component& owner, std::function<void()> call, float delay);
  void Cancel(const Component& owner);
  bool HasPending(const Component& owner) const;
  // Advances by dt and runs the calls that are due, oldest first. Calls scheduled while
  // running wait for the next Advance.
  void Advance(float dt);

 private:
  struct Entry {
    Ref<Component> owner;
    const Component* key;
    std::function<void()> call;
    float remaining;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
