#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/core/Object.h"
#include "platform/engine/core/Transform.h"

namespace engine {

class Component;
class Engine;

// A node of the scene: a name, a tag, a physics layer, an active flag, a transform and the
// components attached to it. Game objects are owned by the Engine; create them with
// Engine::CreateObject or Engine::Instantiate and hold them through Ref<GameObject>.
class GameObject : public Object {
 public:
  GameObject(Engine& engine, std::string name);
  ~GameObject() override;

  Engine& engine() const { return engine_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  int layer() const { return layer_; }
  // Takes effect at once: components are told through OnLayerChanged.
  void SetLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Activating enables this object's components and those of its active children (parent
  // first); deactivating disables them (children first).
  void SetActive(bool active);

  // True between Engine::Destroy and the end of the frame, when the object goes away.
  bool isDestroying() const { return destroying_; }

  // Adds a component. On an active object that is not under construction it is created
  // and enabled at once (Awake, OnEnable); its Start runs at the beginning of the next frame.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent: T must derive from Component");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) {
        if (!ComponentDestroyed(*c)) return t;
      }
    }
    return nullptr;
  }

  // Searches this object, then its descendants depth first. Inactive descendants are
  // skipped unless includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children()) {
      if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }

  template <class T>
  T* GetComponentInParent() {
    for (Transform* t = &transform_; t != nullptr; t = t->parent()) {
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Direct child (or path) by name; nullptr when absent.
  GameObject* FindChild(std::string_view path) const;

  // Called by Transform when the parent changes; updates activeInHierarchy.
  void OnParentChanged();

 private:
  friend class Engine;

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !ComponentDestroyed(*c)) out.push_back(t);
    }
    for (Transform* child : transform_.children())
      child->gameObject().CollectInChildren(out, includeInactive);
  }

  void Attach(std::unique_ptr<Component> component);
  static bool ComponentDestroyed(const Component& c);
  void RefreshActiveInHierarchy();

  Engine& engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  bool retained_ = false;
  std::size_t slot_ = 0;  // index in the engine's object table
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
