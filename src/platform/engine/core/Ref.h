#pragma once

#include <cassert>
#include <memory>

#include "platform/engine/core/Object.h"

namespace engine {

// A non-owning reference to a game object or a component that reads as absent once its
// target has been destroyed (at the end of the frame in which Destroy was called).
// Hold Refs, never raw pointers, across frames.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}           // NOLINT: reads like a nullable pointer on purpose
  Ref(T* target) : ptr_(target) {  // NOLINT
    if (target != nullptr) life_ = static_cast<const Object*>(target)->LifeToken();
  }
  Ref(T& target) : Ref(&target) {}  // NOLINT

  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
      : Ref(static_cast<T*>(other.Get())) {}  // NOLINT

  // The target, or nullptr when there is none or it was destroyed.
  T* Get() const { return life_.expired() ? nullptr : ptr_; }
  bool Alive() const { return !life_.expired(); }
  explicit operator bool() const { return Alive(); }

  T* operator->() const {
    T* p = Get();
    assert(p != nullptr && "Ref: dereferencing a destroyed or empty reference");
    return p;
  }
  T& operator*() const { return *operator->(); }

  void Reset() { *this = Ref(); }

  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Get() == other.Get();
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  std::weak_ptr<const void> life_;
  T* ptr_ = nullptr;
};

}  // namespace engine
