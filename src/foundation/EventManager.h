#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Tool {

// Marker of every listener; the bus keeps listeners under this type.
class IEventListenerBase {
 public:
  virtual ~IEventListenerBase() = default;
};

// A listener of events of type T. A class implements it once per event type it handles;
// the virtual base keeps one marker however many event types a class listens to.
template <class T>
class IEventListener : public virtual IEventListenerBase {
 public:
  virtual void OnEvent(T eventType) = 0;
};

// A small typed event bus: an event's type is its message. Listeners are held at most once
// per event type, in the order they subscribed; they are called by identity, never copied.
class EventManager {
 public:
  template <class T>
  static void AddListener(IEventListener<T>* listener) {
    if (listener == nullptr) return;
    IEventListenerBase* base = listener;
    const std::type_index key(typeid(T));
    auto found = _subscribersList.find(key);
    if (found == _subscribersList.end()) {
      found = _subscribersList.emplace(key, std::make_shared<List>()).first;
    }
    if (!SubscriptionExists(key, base)) found->second->push_back(base);
  }

  // Removes the first entry that is `listener` itself; the type's entry goes with its last
  // listener.
  template <class T>
  static void RemoveListener(IEventListener<T>* listener) {
    const auto found = _subscribersList.find(std::type_index(typeid(T)));
    if (found == _subscribersList.end()) return;
    IEventListenerBase* base = listener;
    List& list = *found->second;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i] != base) continue;
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      if (list.empty()) _subscribersList.erase(found);
      return;
    }
  }

  // Calls every listener of T with a copy of the event, in subscription order. Listeners may
  // subscribe or unsubscribe others (or themselves) while they are called: one added during
  // the walk is called in it too, one removed before its turn is not called, and removing
  // one never makes the walk skip the next. The list is held for the walk, so removing the
  // type's last listener mid-walk does not pull it away.
  template <class T>
  static void TriggerEvent(T newEvent) {
    const auto found = _subscribersList.find(std::type_index(typeid(T)));
    if (found == _subscribersList.end()) return;
    const std::shared_ptr<List> list = found->second;
    List called;
    while (true) {
      IEventListenerBase* next = nullptr;
      for (IEventListenerBase* entry : *list) {
        if (std::find(called.begin(), called.end(), entry) == called.end()) {
          next = entry;
          break;
        }
      }
      if (next == nullptr) return;
      called.push_back(next);
      if (auto* listener = dynamic_cast<IEventListener<T>*>(next)) listener->OnEvent(newEvent);
    }
  }

  // True when `receiver` itself (not an equal one) is subscribed to `type`.
  static bool SubscriptionExists(std::type_index type, const IEventListenerBase* receiver) {
    const auto found = _subscribersList.find(type);
    if (found == _subscribersList.end()) return false;
    for (const IEventListenerBase* entry : *found->second) {
      if (entry == receiver) return true;
    }
    return false;
  }

  // The number of event types with listeners; for tests and diagnostics.
  static std::size_t SubscribedTypeCount() { return _subscribersList.size(); }
  // Forgets every subscription: the state a new process starts with.
  static void ResetClassWideState() { _subscribersList.clear(); }

 private:
  using List = std::vector<IEventListenerBase*>;
  // Class-wide: the subscriber table lives for the whole app run.
  static inline std::unordered_map<std::type_index, std::shared_ptr<List>> _subscribersList;
};

// Forwarding calls for components that start and stop listening with their life cycle.
class EventRegister {
 public:
  template <class T>
  static void EventStartListening(IEventListener<T>* caller) {
    EventManager::AddListener<T>(caller);
  }
  template <class T>
  static void EventStopListening(IEventListener<T>* caller) {
    EventManager::RemoveListener<T>(caller);
  }
};

}  // namespace Tool
