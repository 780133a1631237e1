/*
 * Lays out queued elements in batches until none are left, so elements queued during layout are
 * handled in the same call.
 */
#include "platform/engine/ui/LayoutQueue.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {

void LayoutQueue::Queue(RectTransform& element) {
  if (element.queued_) return;
  element.queued_ = true;
  queued_.emplace_back(element);
}

void LayoutQueue::Apply() {
  while (!queued_.empty()) {
    // Taken out first, so that elements queued during the loop do not disturb the iteration.
    const std::vector<Ref<RectTransform>> batch = std::move(queued_);
    queued_.clear();
    for (const auto& ref : batch) {
      RectTransform* element = ref.Get();
      if (element == nullptr) continue;
      // Cleared before the layout, so a change made during it can queue the element again.
      element->queued_ = false;
      // An inactive element is laid out when it is enabled again.
      const GameObject& object = element->gameObject();
      if (!object.activeInHierarchy() || object.isDestroying()) continue;
      element->Refresh();
      element->RefreshChildren();
    }
  }
}

}  // namespace engine
