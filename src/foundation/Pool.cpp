/*
 * Hands out inactive objects from per-name queues and takes them back, cloning a template when a
 * queue is too short. An object leaves its queue when handed out, so it must be pushed back under
 * the template's name to be reused.
 */
#include "foundation/Pool.h"

#include <vector>

namespace inkroll {

void Pool::PoolInit() {
  // Collected first because PushObject reparents each child, which could disturb a walk over the
  // live child list.
  std::vector<engine::Ref<engine::GameObject>> children;
  for (engine::Transform* child : transform().children()) children.emplace_back(child->gameObject());
  for (const auto& ref : children) {
    if (engine::GameObject* child = ref.Get()) PushObject(child->name(), *child);
  }
}

std::deque<engine::Ref<engine::GameObject>>* Pool::LiveList(const std::string& name) {
  auto it = registry_.find(name);
  if (it == registry_.end()) return nullptr;
  std::erase_if(it->second, [this](const engine::Ref<engine::GameObject>& ref) {
    const engine::GameObject* obj = ref.Get();
    return obj == nullptr || obj->isDestroying() || &obj->engine() != &engine();
  });
  return &it->second;
}

engine::GameObject& Pool::GetObject(const engine::Template& o, engine::Transform* father) {
  if (auto* list = LiveList(o.name); list != nullptr && list->size() >= 2) {
    // LiveList has just dropped the dead refs, so Get() is not null here.
    engine::GameObject& obj = *list->front().Get();
    list->pop_front();
    obj.transform().SetParent(father, true);
    obj.SetActive(true);
    return obj;
  }
  engine::GameObject& copy = engine().Instantiate(o, father, true);
  // Keeps the copy's name equal to the key that later lookups use.
  copy.SetName(o.name);
  copy.SetActive(true);
  return copy;
}

void Pool::PushObject(const std::string& name, engine::GameObject& obj) {
  obj.SetActive(false);
  obj.transform().SetParent(&transform(), true);
  registry_[name].emplace_back(obj);
}

void Pool::Clear() {
  registry_.clear();
}

}  // namespace inkroll
