/*
 * Keeps each object's cached activeInHierarchy_ in step with its own flag and its parent's, and
 * passes layer, parent and activity changes on. SetActive and OnParentChanged both remember the
 * old state, refresh the subtree and then tell the engine only if the state flipped, so the
 * engine's callbacks find the flags below already settled.
 */
#include "platform/engine/core/GameObject.h"

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Engine.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
  if (layer == layer_) return;
  layer_ = layer;
  for (const auto& c : components_) {
    if (!c->destroyed_) c->OnLayerChanged();
  }
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool was = activeInHierarchy_;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
  if (!was && activeInHierarchy_) {
    engine_.OnHierarchyActivated(*this);
  } else if (was && !activeInHierarchy_) {
    engine_.OnHierarchyDeactivated(*this);
  }
}

void GameObject::OnParentChanged() {
  // Indexed: a component told of its new parent may add another.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (!components_[i]->destroyed_) components_[i]->OnTransformParentChanged();
  }
  const bool was = activeInHierarchy_;
  RefreshActiveInHierarchy();
  if (!was && activeInHierarchy_) {
    engine_.OnHierarchyActivated(*this);
  } else if (was && !activeInHierarchy_) {
    engine_.OnHierarchyDeactivated(*this);
  }
}

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform_.parent();
  const bool now = activeSelf_ && (parent == nullptr || parent->gameObject().activeInHierarchy_);
  // Descendants depend on this object only through this flag, so an unchanged result ends the
  // walk. A child with activeSelf_ false under a newly activated parent stays false, and nothing
  // below it is visited.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  for (Transform* child : transform_.children()) child->gameObject().RefreshActiveInHierarchy();
}

GameObject* GameObject::FindChild(std::string_view path) const {
  Transform* t = transform_.Find(path);
  return t != nullptr ? &t->gameObject() : nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  // The owner must be set before OnComponentAttached, which may awaken the component at once.
  c.owner_ = this;
  components_.push_back(std::move(component));
  engine_.OnComponentAttached(c);
}

bool GameObject::ComponentDestroyed(const Component& c) {
  return c.destroyed_;
}

}  // namespace engine
