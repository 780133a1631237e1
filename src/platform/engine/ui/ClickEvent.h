#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// The listeners of a button's click, called in the order they were added. A listener may
// add or remove listeners while it runs; the change applies from the next click.
class ClickEvent {
 public:
  using Listener = std::function<void()>;
  using Handle = std::uint64_t;

  Handle AddListener(Listener listener) {
    listeners_.push_back({++lastHandle_, std::move(listener)});
    return lastHandle_;
  }
  void RemoveListener(Handle handle) {
    std::erase_if(listeners_, [handle](const Entry& e) { return e.handle == handle; });
  }
  void RemoveAllListeners() { listeners_.clear(); }

  void Invoke() const {
    const auto snapshot = listeners_;
    for (const Entry& e : snapshot) e.listener();
  }

 private:
  struct Entry {
    Handle handle;
    Listener listener;
  };
  std::vector<Entry> listeners_;
  Handle lastHandle_ = 0;
};

}  // namespace engine
