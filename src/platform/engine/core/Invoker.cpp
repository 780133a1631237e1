/*
 * Holds delayed calls in scheduling order and runs those whose time has run out. Cancelled and
 * finished entries are only emptied, then erased at the end of Advance, so indices stay valid
 * while calls run.
 */
#include "platform/engine/core/Invoker.h"

#include <algorithm>
#include <utility>

#include "platform/engine/core/Component.h"

namespace engine {

void Invoker::Schedule(Component& owner, std::function<void()> call, float delay) {
  entries_.push_back(Entry{Ref<Component>(owner), &owner, std::move(call), delay});
}

void Invoker::Cancel(const Component& owner) {
  for (auto& e : entries_) {
    if (e.key == &owner) e.call = nullptr;
  }
}

bool Invoker::HasPending(const Component& owner) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.key == &owner && e.call && e.owner.Alive(); });
}

void Invoker::Advance(float dt) {
  // Entries appended by a running call lie beyond this count, so they neither lose this dt nor run
  // now.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    entries_[i].remaining -= dt;
  }
  for (std::size_t i = 0; i < count; ++i) {
    // Copy out first: the call may schedule more and reallocate the vector.
    if (entries_[i].remaining > 0.0f || !entries_[i].call) continue;
    auto call = std::move(entries_[i].call);
    // A moved-from std::function has an unspecified state, and the final erase relies on it being
    // empty.
    entries_[i].call = nullptr;
    if (entries_[i].owner.Alive()) call();
  }
  std::erase_if(entries_, [](const Entry& e) { return !e.call || !e.owner.Alive(); });
}

}  // namespace engine
